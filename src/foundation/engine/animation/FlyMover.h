#pragma once
// Places a flying object between a start point and a target transform by one
// progress value (usually animated), with an optional arc, and scales it on the way.
// Runs after the frame's updates, so the animator's progress of the frame is used.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Transform;
}

namespace Core::Utils::Engine::AnimationTools {

class FlyMover : public Platform::Component {
public:
    float progress = 1;
    Platform::Ref<Platform::Transform> target;  // what flies
    Platform::Vector3 startPos{0, 0, 0};
    Platform::Vector3 startScale{1, 1, 1};
    Platform::Ref<Platform::Transform> finishTr;  // flown to: its current world position
    Platform::Vector3 finishScale{1, 1, 1};
    float curvatureY = 0;  // arc height as a fraction of the flight's length

    // startPos becomes the transform's current world position.
    void SetStartPos(const Platform::Transform& startTr);
    // Places the target now (what every frame does).
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

}  // namespace Core::Utils::Engine::AnimationTools
