/*
 * Keeps the set of disabled contexts and publishes the whole set to subscribers when it changes or
 * is cleared. Both kinds of subscription run through SubscribeWithState, and the boolean one
 * reduces each published set to a single answer. All callers share the instance held by the
 * singleton store.
 */
#include "foundation/engine/Interacts.h"

#include <algorithm>

#include "foundation/core/Singletons.h"

namespace Core::Utils::Engine {

bool Interacts::Static::SetEnabled0(InteractContext context, bool isEnabled) {
    // Both branches tell whether the set really changed, so disabling tutorial twice publishes
    // once.
    bool changed = isEnabled ? disabledContexts.erase(context) > 0 : disabledContexts.insert(context).second;
    if (changed) disabledContextsSubject.OnNext(disabledContexts);
    return changed;
}

// With nothing disabled the answer is true, whatever the list holds.
bool Interacts::Static::IsEnabledInverse(const std::vector<InteractContext>& ignore) const {
    return std::all_of(disabledContexts.begin(), disabledContexts.end(), [&](InteractContext c) {
        return std::find(ignore.begin(), ignore.end(), c) != ignore.end();
    });
}

void Interacts::Static::Clear() {
    disabledContexts.clear();
    disabledContextsSubject.OnNext(disabledContexts);
}

Platform::Subscription Interacts::Static::SubscribeWithState(std::function<void(const Contexts&)> observer) {
    // Subscribing comes before the first call, so a change the observer makes during that call is
    // published to it as well.
    auto subscription = disabledContextsSubject.Subscribe(observer);
    observer(disabledContexts);
    return subscription;
}

Platform::Subscription Interacts::Static::Subscribe(std::function<void(bool)> onNext,
                                                    std::optional<std::vector<InteractContext>> ignore) {
    // The answer is computed from the set passed in, so the lambda needs no pointer to this
    // object.
    return SubscribeWithState([onNext = std::move(onNext), ignore = std::move(ignore)](const Contexts& disabled) {
        if (!ignore) {
            onNext(disabled.empty());
            return;
        }
        onNext(std::all_of(disabled.begin(), disabled.end(), [&](InteractContext c) {
            return std::find(ignore->begin(), ignore->end(), c) != ignore->end();
        }));
    });
}

Interacts::Static& Interacts::Instance() {
    return *Singletons::GetOrCreate<Static>([] { return std::make_shared<Static>(); });
}

}  // namespace Core::Utils::Engine
