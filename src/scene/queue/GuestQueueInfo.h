#pragma once
// Where guests line up for a service: which kinds of queue a layout serves and,
// for each place in the line, where a guest stands, facing which way, in which
// pose.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "level/planning/model/guests/QueueOrderType.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "scene/PathValidator.h"
#include "scene/characters/GuestPose.h"
#include "scene/core/Direction2D.h"

namespace World::Hotel::Queue {

using Model::Director::QueueOrderType;

struct GuestQueuePlace {
    Platform::Vector3 position;
    World::Core::Direction2D dir = World::Core::Direction2D::left;
    Characters::GuestPose pose = Characters::GuestPose::standing;
};

class GuestQueueInfo : public Platform::Component {
public:
    std::vector<QueueOrderType> orderTypes;

    bool HasOrderType(QueueOrderType orderType) const {
        return std::find(orderTypes.begin(), orderTypes.end(), orderType) != orderTypes.end();
    }
    const std::vector<QueueOrderType>& GetOrderTypes() const { return orderTypes; }

    virtual Platform::Vector3 GetHeadPos() const = 0;
    // The place of the guest with that index in the line; guests beyond the last
    // place share it.
    virtual GuestQueuePlace GetPos(int index) const = 0;
    // Hands every place of the layout to the validator, named after the prefix.
    virtual void ValidateHotelPaths(const std::string& namePrefix, const PathValidator& validator) const = 0;
    // Guests keep their places when someone ahead leaves.
    virtual bool IsStaticQueue() const = 0;

    // Where the guests of a line of that length walk, from the index on, after a
    // guest at the index left it: (index in the line, its new place).
    virtual std::vector<std::pair<int, GuestQueuePlace>> MovesInQueue(int lineLength, int fromIndex) const = 0;

    // Walks the guests of the line from the index on to their places (each guest's
    // MoveInQueue(position, facing, pose)); empty slots are skipped.
    template <class Line>
    void MoveGuestsInQueue(const Line& physicalQueue, int fromIndex) const {
        for (const auto& [index, place] : MovesInQueue(int(physicalQueue.size()), fromIndex)) {
            if (auto& guest = physicalQueue[size_t(index)]) guest->MoveInQueue(place.position, place.dir, place.pose);
        }
    }
};

}  // namespace World::Hotel::Queue
