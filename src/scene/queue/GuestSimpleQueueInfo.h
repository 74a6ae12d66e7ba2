#pragma once
// A straight line of guests: a head point and one scene unit per place, growing
// left or right; the guests face the head.

#include "platform/scene/Transform.h"
#include "scene/queue/GuestQueueInfo.h"

namespace World::Hotel::Queue {

class GuestSimpleQueueInfo : public GuestQueueInfo {
public:
    static constexpr Platform::Vector3 guestQueueStepRight{1, 0, 0};
    static constexpr Platform::Vector3 guestQueueStepLeft{-1, 0, 0};

    Platform::Ref<Platform::Transform> headPos;
    World::Core::Direction2D dir = World::Core::Direction2D::left;
    // The number of distinct places; 0 for no limit.
    int maxPhysicalLength = 0;

    Platform::Vector3 stepDirVector() const {
        return dir == World::Core::Direction2D::right ? guestQueueStepRight : guestQueueStepLeft;
    }
    World::Core::Direction2D guestDir() const { return World::Core::Opposite(dir); }
    Platform::Vector3 StepPos(int step) const;

    Platform::Vector3 GetHeadPos() const override { return headPos->position(); }
    GuestQueuePlace GetPos(int index) const override;
    // The head, then the places of steps 1 to maxPhysicalLength - 1 (1 to 4 without
    // a limit).
    void ValidateHotelPaths(const std::string& namePrefix, const PathValidator& validator) const override;
    bool IsStaticQueue() const override { return false; }
    std::vector<std::pair<int, GuestQueuePlace>> MovesInQueue(int lineLength, int fromIndex) const override;
};

}  // namespace World::Hotel::Queue
