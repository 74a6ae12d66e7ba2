#pragma once
// The view of a valet parking: the stand point is where Zev takes the car over;
// the guest waits at guestAwaitPoint. The car drives along carSpawnPath to the
// valet point, carDriveInPath into the garage, carDriveOutPath out of it, and
// carLeaveValetPointPath away from the valet point.

#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ValetParkingObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> guestAwaitPoint;
    Platform::Ref<Platform::Transform> zevExitParkingPoint;
    Platform::Ref<Platform::Transform> guestLeaveParkingPoint;
    std::vector<Platform::Ref<Platform::Transform>> carSpawnPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveInPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveOutPath;
    std::vector<Platform::Ref<Platform::Transform>> carLeaveValetPointPath;
};

}  // namespace World::Hotel::Entities
