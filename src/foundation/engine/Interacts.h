#pragma once
// The one process-wide gate of the player's input. Each sequence of the game disables
// its own context and enables it again when it ends; input is allowed when no context
// is disabled, or, for a control that ignores some contexts, when every disabled
// context is among those. Disabled contexts form a set: disabling twice and enabling
// once leaves a context enabled. Subscribers hear the gate on every change.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "foundation/engine/InteractContext.h"
#include "platform/reactive/Subject.h"

namespace Core::Utils::Engine {

class Interacts {
public:
    using Contexts = std::set<InteractContext>;

    // The gate's state; one for the process, made on first use.
    class Static {
    public:
        Contexts disabledContexts;
        ::Platform::Subject<Contexts> disabledContextsSubject;

        // Whether the set changed; a change publishes the state.
        bool SetEnabled0(InteractContext context, bool isEnabled);
        void Disable(InteractContext context) { SetEnabled0(context, false); }
        void Enable(InteractContext context) { SetEnabled0(context, true); }
        bool IsEnabled(InteractContext context) const { return !disabledContexts.contains(context); }
        bool IsEnabled() const { return disabledContexts.empty(); }
        bool IsEnabledInverse(const std::vector<InteractContext>& ignore) const;
        // Empties the set and publishes, also when it was empty.
        void Clear();
        // Subscribes, then hands the observer the state once.
        ::Platform::Subscription SubscribeWithState(std::function<void(const Contexts&)> observer);
        ::Platform::Subscription Subscribe(std::function<void(bool)> onNext,
                                         std::optional<std::vector<InteractContext>> ignore = std::nullopt);
    };

    static void Disable(InteractContext context) { Instance().Disable(context); }
    static void Enable(InteractContext context) { Instance().Enable(context); }
    static bool IsEnabled(InteractContext context) { return Instance().IsEnabled(context); }
    static bool IsEnabled() { return Instance().IsEnabled(); }
    static bool IsEnabledInverse(const std::vector<InteractContext>& ignore) { return Instance().IsEnabledInverse(ignore); }
    static void Clear() { Instance().Clear(); }
    // Calls onNext at once with the current answer and again after every publication:
    // IsEnabledInverse(ignore) with an ignore list, IsEnabled() without. The calls stop
    // when the subscription is disposed.
    static ::Platform::Subscription Subscribe(std::function<void(bool)> onNext,
                                            std::optional<std::vector<InteractContext>> ignore = std::nullopt) {
        return Instance().Subscribe(std::move(onNext), std::move(ignore));
    }

    static Static& Instance();
};

}  // namespace Core::Utils::Engine
