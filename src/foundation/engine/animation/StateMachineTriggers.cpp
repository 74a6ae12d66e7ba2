#include "foundation/engine/animation/StateMachineTriggers.h"

#include "foundation/engine/animation/AnimatorSidecar.h"
#include "platform/animation/Animator.h"

namespace Core::Utils::Engine::AnimationTools {

void StateMachineExitTrigger::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&) {
    AnimatorSidecar::Get(animator).SetTaskTriggerResult(tag);
}

void StateMachineFinishTrigger::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state) {
    if (!state.loop && state.normalizedTime >= 1) AnimatorSidecar::Get(animator).SetTaskTriggerResult(tag);
}

void RegisterStateMachineTriggers() {
    auto tagOf = [](const Platform::StateMachineBehaviourRegistry::Fields& fields) {
        auto it = fields.find("tag");
        return it == fields.end() ? std::string() : it->second;
    };
    Platform::StateMachineBehaviourRegistry::Add("StateMachineExitTrigger", [tagOf](const auto& fields) {
        return std::make_unique<StateMachineExitTrigger>(tagOf(fields));
    });
    Platform::StateMachineBehaviourRegistry::Add("StateMachineFinishTrigger", [tagOf](const auto& fields) {
        return std::make_unique<StateMachineFinishTrigger>(tagOf(fields));
    });
}

}  // namespace Core::Utils::Engine::AnimationTools
