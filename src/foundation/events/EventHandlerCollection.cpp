/*
 * Keeps each handler's subscription in step with the component: enabling and disabling switch the
 * whole list, while Add and Remove switch just their own handler if the component is already
 * active.
 */
#include "foundation/events/EventHandlerCollection.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Model::GameEvents {

EventHandlerCollection* EventHandlerCollection::AddTo(Platform::GameObject& gameObject) {
    return gameObject.AddComponent<EventHandlerCollection>();
}

void EventHandlerCollection::Add(std::shared_ptr<EventHandler> handler) {
    if (!handler) return;
    list.push_back(handler);
    if (isActiveAndEnabled()) handler->Subscribe();
}

void EventHandlerCollection::Remove(const std::shared_ptr<EventHandler>& handler) {
    // Matches by pointer; of a handler added twice, only the first entry goes, with one
    // UnSubscribe.
    auto it = std::find(list.begin(), list.end(), handler);
    if (it == list.end()) return;
    // This copy keeps the handler alive past the erase, which may drop its last other owner or
    // shift the element the parameter refers to.
    std::shared_ptr<EventHandler> removed = *it;
    list.erase(it);
    if (isActiveAndEnabled()) removed->UnSubscribe();
}

void EventHandlerCollection::OnEnable() {
    auto current = list;  // a subscription's callback may change the list
    for (auto& handler : current) handler->Subscribe();
}

void EventHandlerCollection::OnDisable() {
    auto current = list;
    for (auto& handler : current) handler->UnSubscribe();
}

}  // namespace Model::GameEvents
