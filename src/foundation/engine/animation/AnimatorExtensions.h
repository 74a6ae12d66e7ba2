#pragma once
// The usual way for code to get the awaitable of a named animation event.

#include <string>

#include "foundation/engine/TaskTrigger.h"

namespace Platform {
class Animator;
}

namespace Core::Utils::Engine::AnimationTools {

class AnimatorExtensions {
public:
    // AnimatorSidecar::Get(animator).GetTaskTrigger(tagName).
    static TaskTrigger& GetTaskTrigger(Platform::Animator& animator, const std::string& tagName);
};

}  // namespace Core::Utils::Engine::AnimationTools
