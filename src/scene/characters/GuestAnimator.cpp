/*
 * Passes triggers and speed on to the Animator beside it, and turns the leaving of an animator
 * state into the completion of a task. A view obtains a task for a key; when a state carrying the
 * behaviour with that key is left, the behaviour finds the GuestAnimator on the animator's object
 * and completes that key's trigger. Without an Animator the calls do nothing or give neutral
 * answers.
 */
#include "scene/characters/GuestAnimator.h"

#include <stdexcept>

#include "foundation/engine/TaskTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Characters::GuestAnim {

GuestAnimator::GuestAnimator() = default;
// Defined here, where TaskTrigger is a complete type; the header only declares it, and the map's
// unique_ptrs need the full type to delete it.
GuestAnimator::~GuestAnimator() = default;

Platform::Animator* GuestAnimator::animator() {
    // A failed lookup is not remembered, so an Animator added later is still found.
    if (!animator0) animator0 = GetComponent<Platform::Animator>();
    return animator0;
}

void GuestAnimator::SetTrigger(const std::string& id) {
    Platform::Animator* a = animator();
    if (!a) return;
    // Resetting comes before setting, so giving the same id twice leaves it set.
    if (prevTrigger) a->ResetTrigger(*prevTrigger);
    a->SetTrigger(id);
    prevTrigger = id;
}

bool GuestAnimator::HasParameter(std::string_view name) {
    Platform::Animator* a = animator();
    return a && a->HasParameter(name);
}

::Core::Utils::TaskTrigger& GuestAnimator::GetTaskTrigger(GuestAnimTrigger key) {
    auto& held = animTriggers[key];
    if (!held) held = std::make_unique<::Core::Utils::TaskTrigger>(gameObject());
    return *held;
}

Platform::Task<void> GuestAnimator::WaitFor(GuestAnimTrigger key) { return GetTaskTrigger(key).task(); }

void GuestAnimator::Complete(GuestAnimTrigger key) {
    // A key nobody has asked for has no entry, and its animation end passes without creating one.
    if (auto found = animTriggers.find(key); found != animTriggers.end()) found->second->SetResult();
}

float GuestAnimator::speed() {
    Platform::Animator* a = animator();
    return a ? a->speed() : 1.0f;
}

void GuestAnimator::SetSpeed(float value) {
    if (Platform::Animator* a = animator()) a->SetSpeed(value);
}

class GuestAnimSmb final : public Platform::StateMachineBehaviour {
public:
    explicit GuestAnimSmb(GuestAnimTrigger trigger) : exitAnimTrigger(trigger) {}
    GuestAnimTrigger exitAnimTrigger;

    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&) override {
        if (auto* guest = animator.GetComponent<GuestAnimator>()) guest->Complete(exitAnimTrigger);
    }
};

void RegisterGuestAnimSmb() {
    if (Platform::StateMachineBehaviourRegistry::Has("GuestAnimSmb")) return;
    Platform::StateMachineBehaviourRegistry::Add("GuestAnimSmb", [](const Platform::StateMachineBehaviourRegistry::Fields& fields) {
        const auto field = fields.find("exitAnimTrigger");
        // These checks run when a behaviour is made from its fields, not at registration.
        if (field == fields.end()) throw std::invalid_argument("GuestAnimSmb needs its exitAnimTrigger");
        const auto trigger = ::Core::Utils::TryParse<GuestAnimTrigger>(field->second);
        if (!trigger) throw std::invalid_argument("GuestAnimSmb: \"" + field->second + "\" is no animation end");
        return std::make_unique<GuestAnimSmb>(*trigger);
    });
}

}  // namespace World::Hotel::Characters::GuestAnim
