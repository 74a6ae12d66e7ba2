/*
 * Reports the progress of animator states to the AnimatorSidecar found through the same animator,
 * passing on the tag each behaviour was built with. Registration stores one factory per behaviour
 * name, and a factory reads the tag out of the controller's data fields when it runs.
 */
#include "foundation/engine/animation/StateMachineTriggers.h"

#include "foundation/engine/animation/AnimatorSidecar.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace Core::Utils::Engine::AnimationTools {

namespace {
// Without a sidecar no one asked for a trigger, so there is nothing to complete; the
// sidecar is not added from inside the animator's update.
void Complete(Platform::Animator& animator, std::string_view tag) {
    if (auto* sidecar = animator.GetComponent<AnimatorSidecar>()) sidecar->SetTaskTriggerResult(tag);
}
}  // namespace

void StateMachineExitTrigger::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&) {
    Complete(animator, tag);
}

void StateMachineFinishTrigger::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state) {
    // A normalizedTime of 1 is the end of the first play: 0.98 does nothing, 1.02 completes, and
    // so does each later update in this state.
    if (!state.loop && state.normalizedTime >= 1) Complete(animator, tag);
}

void RegisterStateMachineTriggers() {
    auto tagOf = [](const Platform::StateMachineBehaviourRegistry::Fields& fields) {
        auto it = fields.find("tag");
        // A missing field gives an empty tag; the behaviour is still created.
        return it == fields.end() ? std::string() : it->second;
    };
    // tagOf is captured by copy because the factory runs after this function has returned.
    Platform::StateMachineBehaviourRegistry::Add("StateMachineExitTrigger", [tagOf](const auto& fields) {
        return std::make_unique<StateMachineExitTrigger>(tagOf(fields));
    });
    Platform::StateMachineBehaviourRegistry::Add("StateMachineFinishTrigger", [tagOf](const auto& fields) {
        return std::make_unique<StateMachineFinishTrigger>(tagOf(fields));
    });
}

}  // namespace Core::Utils::Engine::AnimationTools
