#include "scene/rooms/SleepCapsuleObj.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/Game.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"

namespace World::Hotel::Rooms {

using Model::GameEvents::Events::CheckinableClickedEvent;

void SleepCapsuleObj::Init(Model::Game::Game& game, Model::Game::Rooms::SleepCapsuleCtl& ctl) {
    if (!clickableBox) return;
    game.AddHandler(*clickableBox, [place = Platform::Ref<Model::Game::Rooms::CheckinableCtl>(&ctl)] {
        if (place) Model::GameEvents::GameEvents<CheckinableClickedEvent>::Fire(CheckinableClickedEvent(place));
    });
}

}  // namespace World::Hotel::Rooms
