/*
 * Keeps one map from type name to factory for the whole program; Add fills it, and Make looks a
 * name up and calls its factory with the given fields.
 */
#include <fmt/format.h>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Platform {

namespace {
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    // Built on the first call, so Add also works during static initialization; std::less<> lets a
    // string_view be looked up without making a string.
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviourRegistry::Add(std::string type, Factory factory) {
    // Adding a name again replaces its factory.
    Factories()[std::move(type)] = std::move(factory);
}

bool StateMachineBehaviourRegistry::Has(std::string_view type) { return Factories().contains(type); }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Make(std::string_view type,
                                                                           const Fields& fields) {
    auto it = Factories().find(type);
    if (it == Factories().end())
        throw AnimatorControllerError(fmt::format("unknown state behaviour type \"{}\"", type));
    return it->second(fields);
}

}  // namespace Platform
