#pragma once
// Subscriptions bound to the life of a scene object: they end when it is destroyed.
//
//   ObjectSubscriptions::Bind(gameObject(), flags.uiVisible.Subscribe(...));

#include "platform/reactive/Subscription.h"
#include "platform/scene/GameObject.h"

namespace Platform {

class ObjectSubscriptions : public Component {
public:
    static void Bind(GameObject& object, Subscription subscription);
    static void Bind(Component& component, Subscription subscription) {
        Bind(component.gameObject(), std::move(subscription));
    }

    std::size_t Count() const { return bag.Count(); }

protected:
    void OnDestroy() override { bag.Clear(); }

private:
    SubscriptionBag bag;  // also ends with the component, should OnDestroy never come
};

}  // namespace Platform
