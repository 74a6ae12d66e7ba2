#pragma once
// A car that a walking character drives: bound to the character's walking agent, it
// takes the agent's place every frame after the walk and faces its way (mirroring
// flipScaleObj), and its wheels turn with the motion.

#include "platform/scene/Transform.h"
#include "scene/characters/MoveAgent2D.h"
#include "scene/transport/CarObj.h"

namespace World::Hotel::Transport {

class CarWithDriverObj : public CarObj {
public:
    Platform::Ref<Platform::Transform> flipScaleObj;

    // Follows the agent (null: stops following where it is) and drives while bound.
    void BindTo(World::Core::MoveAgent2D* agent);
    World::Core::MoveAgent2D* bindAgent() const { return agent.Get(); }

protected:
    void LateUpdate() override;

private:
    Platform::Ref<World::Core::MoveAgent2D> agent;
};

}  // namespace World::Hotel::Transport
