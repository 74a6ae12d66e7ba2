#pragma once
// Plays the interface skeleton's animation named by an animated step number: when
// `animStep` changes, animSequence[animStep] starts on track 0, looping. A step
// outside the sequence plays nothing.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class SkeletonGraphic;
}

namespace Core::Utils::Engine::AnimationTools {

class UiSkeletonSimpleAnimController : public Platform::Component {
public:
    Platform::Ref<Platform::SkeletonGraphic> uiSkeleton;
    std::vector<std::string> animSequence;
    int animStep = 0;
    int curAnimStep = -1;

protected:
    void LateUpdate() override;
};

}  // namespace Core::Utils::Engine::AnimationTools
