#pragma once
// State behaviours that complete the animator sidecar's trigger named `tag`:
// StateMachineExitTrigger when the animator leaves the state; StateMachineFinishTrigger
// on each update of a state that does not loop once its first play has ended (so a wait
// started while the state stays there completes at the next update).

#include <string>

#include "platform/animation/StateMachineBehaviour.h"

namespace Core::Utils::Engine::AnimationTools {

class StateMachineExitTrigger : public Platform::StateMachineBehaviour {
public:
    explicit StateMachineExitTrigger(std::string tag = {}) : tag(std::move(tag)) {}
    std::string tag;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state) override;
};

class StateMachineFinishTrigger : public Platform::StateMachineBehaviour {
public:
    explicit StateMachineFinishTrigger(std::string tag = {}) : tag(std::move(tag)) {}
    std::string tag;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state) override;
};

// Makes the two known to animator controllers as data ("StateMachineExitTrigger",
// "StateMachineFinishTrigger", each with its "tag"). The game calls it at start.
void RegisterStateMachineTriggers();

}  // namespace Core::Utils::Engine::AnimationTools
