#pragma once
// The live line of guests at one service point: who stands where (the layout's
// places, slots of a static layout may be empty) and the order of service, whose
// first guest is served next.

#include <functional>
#include <vector>

#include "level/planning/model/guests/QueueOrderType.h"
#include "platform/scene/Ref.h"
#include "scene/queue/GuestQueueInfo.h"

namespace Model::Game::Guest {
class GuestCtl;
class GuestState;
}  // namespace Model::Game::Guest

namespace Model::Game {

class GuestQueue {
public:
    using QueueOrderType = Model::Director::QueueOrderType;
    using Place = World::Hotel::Queue::GuestQueuePlace;

    explicit GuestQueue(const World::Hotel::Queue::GuestQueueInfo& queueInfo) : queueInfo(&queueInfo) {}

    std::vector<Guest::GuestCtl*> physicalQueue;
    std::vector<Guest::GuestCtl*> actionQueue;
    const World::Hotel::Queue::GuestQueueInfo* queueInfo;

    bool HasOrderType(QueueOrderType type) const { return queueInfo->HasOrderType(type); }
    // True when the guest is at once the one to be served.
    bool Enqueue(Guest::GuestCtl* guest);
    // The next guest becomes the first when the first leaves.
    void RemoveAction(Guest::GuestCtl* guest);
    void RemovePhysical(Guest::GuestCtl* guest);
    // Where the next guest should stand.
    Place tailPos() const;
    int GetPhysicalEmptySlot() const;
    // The first guest of the order of service when the predicate holds for its state.
    Guest::GuestCtl* GetFirstGuest(const std::function<bool(const Guest::GuestState&)>& statePredicate) const;
    void IterateActionQueue(const std::function<void(Guest::GuestCtl&)>& visitor) const;
    void FireTailUpdateEvent();
};

}  // namespace Model::Game
