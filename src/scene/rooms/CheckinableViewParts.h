#pragma once
// What the room and capsule views share: switching an optional object, firing and
// pausing an optional animator, and the tap of the place's box.

#include <cstdint>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "scene/views/ClickableObj.h"

namespace World::Hotel::Rooms::ViewParts {

inline void Show(const Platform::Ref<Platform::GameObject>& object, bool value) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(value);
}
inline void Fire(const Platform::Ref<Platform::Animator>& animator, int32_t trigger) {
    if (Platform::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
inline void Speed(const Platform::Ref<Platform::Animator>& animator, bool pause) {
    if (Platform::Animator* a = animator.Get()) a->SetSpeed(pause ? 0.0f : 1.0f);
}

// A click on the box fires CheckinableClickedEvent with the place while it is there.
inline void RegisterTap(Model::Game::Game& game, const Platform::Ref<ClickableObj>& clickableBox,
                        Model::Game::Rooms::CheckinableCtl& ctl) {
    if (!clickableBox) return;
    game.AddHandler(*clickableBox, [place = Platform::Ref<Model::Game::Rooms::CheckinableCtl>(&ctl)] {
        using Model::GameEvents::Events::CheckinableClickedEvent;
        if (place) Model::GameEvents::GameEvents<CheckinableClickedEvent>::Fire(CheckinableClickedEvent(place));
    });
}

}  // namespace World::Hotel::Rooms::ViewParts
