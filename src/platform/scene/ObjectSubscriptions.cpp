/*
 * Ties a subscription to an object's life by storing it in one component, added on the first bind
 * and reused afterwards.
 */
#include "platform/scene/ObjectSubscriptions.h"

#include "platform/scene/GameObject.h"

namespace Platform {

void ObjectSubscriptions::Bind(GameObject& object, Subscription subscription) {
    auto* holder = object.GetComponent<ObjectSubscriptions>();
    if (!holder) holder = object.AddComponent<ObjectSubscriptions>();
    holder->bag.Add(std::move(subscription));
}

}  // namespace Platform
