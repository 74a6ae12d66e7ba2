#pragma once
// A car that a walking character drives: bound to the character's walking agent,
// it follows the agent every frame, faces its way and turns its wheels with its
// motion.

#include "platform/scene/Transform.h"
#include "scene/characters/MoveAgent2D.h"
#include "scene/transport/CarObj.h"

namespace World::Hotel::Transport {

class CarWithDriverObj : public CarObj {
public:
    // The transform mirrored for the driving direction.
    Platform::Ref<Platform::Transform> flipScaleObj;

    // Follows the agent from now on; null unbinds and leaves the car where it is.
    // "Drive" shows whether it is bound.
    void BindTo(World::Core::MoveAgent2D* agent);
    World::Core::MoveAgent2D* bindAgent() const { return agent.Get(); }

protected:
    void LateUpdate() override;

private:
    Platform::Ref<World::Core::MoveAgent2D> agent;
};

}  // namespace World::Hotel::Transport
