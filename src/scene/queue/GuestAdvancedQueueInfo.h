#pragma once
// A queue of authored places, head first, each with its facing and pose.

#include "scene/queue/GuestQueueInfo.h"
#include "scene/queue/GuestQueueStepInfo.h"

namespace World::Hotel::Queue {

class GuestAdvancedQueueInfo : public GuestQueueInfo {
public:
    std::vector<Platform::Ref<GuestQueueStepInfo>> steps;  // at least one
    bool isStaticQueue = false;

    Platform::Vector3 GetHeadPos() const override;
    GuestQueuePlace GetPos(int index) const override;
    void ValidateHotelPaths(const std::string& namePrefix, const PathValidator& validator) const override;
    bool IsStaticQueue() const override { return isStaticQueue; }
    std::vector<std::pair<int, GuestQueuePlace>> MovesInQueue(int lineLength, int fromIndex) const override;
};

}  // namespace World::Hotel::Queue
