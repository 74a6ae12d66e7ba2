/*
 * Maps names to triggers, so that code awaiting an event and code completing it need to share only
 * the animator and a name.
 */
#include "foundation/engine/animation/AnimatorSidecar.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Core::Utils::Engine::AnimationTools {

AnimatorSidecar& AnimatorSidecar::Get(Platform::Animator& animator) {
    Platform::GameObject& object = animator.gameObject();
    if (auto* sidecar = object.GetComponent<AnimatorSidecar>()) return *sidecar;
    return *object.AddComponent<AnimatorSidecar>();
}

TaskTrigger& AnimatorSidecar::GetTaskTrigger(const std::string& name) {
    auto it = taskTriggers.find(name);
    // The trigger is bound to the sidecar's own object. The returned reference holds until
    // ResetTaskTriggers or the end of the sidecar.
    if (it == taskTriggers.end()) it = taskTriggers.emplace(name, std::make_unique<TaskTrigger>(gameObject())).first;
    return *it->second;
}

void AnimatorSidecar::SetTaskTriggerResult(std::string_view name) {
    if (auto it = taskTriggers.find(name); it != taskTriggers.end()) it->second->SetResult();
}

void AnimatorSidecar::ResetTaskTriggers() {
    auto triggers = std::move(taskTriggers);  // an awaiter may ask for a new trigger at once
    taskTriggers.clear();
    // The old triggers are destroyed on return, so their waits are cancelled first and references
    // handed out earlier become invalid.
    for (auto& [name, trigger] : triggers) trigger->SetCancel();
}

}  // namespace Core::Utils::Engine::AnimationTools
