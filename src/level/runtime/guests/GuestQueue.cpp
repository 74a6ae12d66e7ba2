/*
 * Keeps two lists for one line of guests: physicalQueue for standing places and actionQueue for
 * the order of service. A guest enters both lists together but leaves each by its own call, so the
 * two may differ in length and order. Changes to the standing places fire the tail event, from
 * which listeners can learn the new tail.
 */
#include "level/runtime/guests/GuestQueue.h"

#include <algorithm>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/guests/GuestCtl.h"

namespace Model::Game {

using Model::GameEvents::Events::GuestQueueTailUpdateEvent;

// With no gap this answers the size, the index just past the end: [A, null, B] gives 1, [A, B]
// gives 2.
int GuestQueue::GetPhysicalEmptySlot() const {
    const auto it = std::find(physicalQueue.begin(), physicalQueue.end(), nullptr);
    return static_cast<int>(it - physicalQueue.begin());
}

bool GuestQueue::Enqueue(Guest::GuestCtl* guest) {
    const bool wasEmpty = actionQueue.empty();
    const int slot = GetPhysicalEmptySlot();
    // A static layout fills its first gap: C joining [A, null, B] stands between them, yet is
    // served after B.
    if (queueInfo->IsStaticQueue() && slot < static_cast<int>(physicalQueue.size())) {
        physicalQueue[static_cast<size_t>(slot)] = guest;
    } else {
        physicalQueue.push_back(guest);
    }
    actionQueue.push_back(guest);
    FireTailUpdateEvent();
    return wasEmpty;
}

void GuestQueue::RemoveAction(Guest::GuestCtl* guest) {
    const auto it = std::find(actionQueue.begin(), actionQueue.end(), guest);
    if (it == actionQueue.end()) return;
    // Taken before the erase, which invalidates the iterator. Only the first guest's departure
    // activates another.
    const bool wasFirst = it == actionQueue.begin();
    actionQueue.erase(it);
    if (wasFirst && !actionQueue.empty()) actionQueue.front()->ActivateInQueue();
}

void GuestQueue::RemovePhysical(Guest::GuestCtl* guest) {
    const auto it = std::find(physicalQueue.begin(), physicalQueue.end(), guest);
    if (it == physicalQueue.end()) return;
    const int index = static_cast<int>(it - physicalQueue.begin());
    if (!queueInfo->IsStaticQueue()) {
        physicalQueue.erase(it);
        if (!physicalQueue.empty()) queueInfo->MoveGuestsInQueue(physicalQueue, index);
    } else if (index + 1 == static_cast<int>(physicalQueue.size())) {
        // Trailing gaps go too, so a static line never ends in null: removing B from [A, null, B]
        // leaves [A].
        physicalQueue.pop_back();
        while (!physicalQueue.empty() && physicalQueue.back() == nullptr) physicalQueue.pop_back();
    } else {
        *it = nullptr;
    }
    FireTailUpdateEvent();
}

GuestQueue::Place GuestQueue::tailPos() const {
    const int index = queueInfo->IsStaticQueue() ? GetPhysicalEmptySlot() : static_cast<int>(physicalQueue.size());
    return queueInfo->GetPos(index);
}

Guest::GuestCtl* GuestQueue::GetFirstGuest(const std::function<bool(const Guest::GuestState&)>& statePredicate) const {
    if (actionQueue.empty()) return nullptr;
    // Only the front guest is tested; guests behind it are not searched.
    Guest::GuestCtl* first = actionQueue.front();
    return first->state() && statePredicate(*first->state()) ? first : nullptr;
}

void GuestQueue::IterateActionQueue(const std::function<void(Guest::GuestCtl&)>& visitor) const {
    // Iterating a copy lets the visitor change actionQueue; guests removed meanwhile are still
    // visited, so they must outlive the loop.
    const std::vector<Guest::GuestCtl*> guests = actionQueue;
    for (Guest::GuestCtl* guest : guests) visitor(*guest);
}

void GuestQueue::FireTailUpdateEvent() {
    Model::GameEvents::GameEvents<GuestQueueTailUpdateEvent>::Fire(GuestQueueTailUpdateEvent(*this));
}

}  // namespace Model::Game
