#include "scene/rooms/RoomObj.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/Game.h"
#include "level/runtime/rooms/RoomCtl.h"

namespace World::Hotel::Rooms {

using Model::GameEvents::Events::CheckinableClickedEvent;

void RoomObj::Init(Model::Game::Game& game, Model::Game::Rooms::RoomCtl& ctl) {
    if (!clickableBox) return;
    game.AddHandler(*clickableBox, [place = Platform::Ref<Model::Game::Rooms::CheckinableCtl>(&ctl)] {
        if (place) Model::GameEvents::GameEvents<CheckinableClickedEvent>::Fire(CheckinableClickedEvent(place));
    });
}

}  // namespace World::Hotel::Rooms
