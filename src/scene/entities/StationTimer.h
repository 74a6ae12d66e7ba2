#pragma once
// The timer a station shows over itself while it works: the production of one item,
// the fire of a fireplace. The station keeps the newest one; a kept timer that ran out
// and went by itself counts as none.

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "scene/ui/timers/SimpleTimer.h"

namespace World::Hotel::Entities {

class StationTimer {
public:
    using Creator = View::SceneUI::Timers::SimpleTimer& (*)(Model::Game::Game*, Platform::Transform&, float);

    // A new timer of the creator's kind under the container replaces the kept one,
    // which is left to run out by itself. Without a container nothing is shown.
    void Create(Creator create, Model::Game::Game* game, Platform::Transform* container, float duration) {
        if (container) timer = &create(game, *container, duration);
    }
    // The kept timer goes at once.
    void DestroyIfAny() {
        if (timer) timer->DestroySelf();
        timer = nullptr;
    }
    View::SceneUI::Timers::SimpleTimer* Get() const { return timer.Get(); }
    explicit operator bool() const { return bool(timer); }

private:
    Platform::Ref<View::SceneUI::Timers::SimpleTimer> timer;
};

}  // namespace World::Hotel::Entities
