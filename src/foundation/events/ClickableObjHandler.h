#pragma once
// A subscription to the taps on a clickable scene object: its parameterless onClick
// event. Each Subscribe adds the callback once more, each UnSubscribe removes the one
// added last; an object that is already gone is simply left alone.

#include <functional>
#include <vector>

#include "foundation/events/EventHandler.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"

namespace Model::GameEvents {

class ClickableObjHandler final : public EventHandler {
public:
    // Any clickable component with a `Platform::Signal<> onClick` member.
    template <class Clickable>
    ClickableObjHandler(Clickable& clickable, std::function<void()> handler)
        : clickableObj(&clickable), handler(std::move(handler)), onClick(&clickable.onClick) {}

    void Subscribe() override {
        if (clickableObj) subscriptions.push_back(onClick->Subscribe(handler));
    }
    void UnSubscribe() override {
        if (!subscriptions.empty()) subscriptions.pop_back();
    }

    Platform::Ref<Platform::Component> clickableObj;
    std::function<void()> handler;

private:
    const Platform::Signal<>* onClick;
    std::vector<Platform::Subscription> subscriptions;
};

}  // namespace Model::GameEvents
