#pragma once
// The view of a valet parking: the stand point is where Zev takes the car over;
// the guest waits at guestAwaitPoint. The car drives along carSpawnPath to the
// valet point, carDriveInPath into the garage, carDriveOutPath out of it, and
// carLeaveValetPointPath away from the valet point. Its barrier is open while at
// least one holder keeps it open.

#include <set>
#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ValetParkingObj : public CommonEntityObj {
public:
    static constexpr float parkingBarrierTimeout = 8.0f;

    Platform::Ref<Platform::Transform> guestAwaitPoint;
    Platform::Ref<Platform::Transform> zevExitParkingPoint;
    Platform::Ref<Platform::Transform> guestLeaveParkingPoint;
    std::vector<Platform::Ref<Platform::Transform>> carSpawnPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveInPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveOutPath;
    std::vector<Platform::Ref<Platform::Transform>> carLeaveValetPointPath;
    Platform::Ref<Platform::Animator> barrierAnim;  // may be empty; its bool "Open"

    // Holders are told apart by identity; one holder counts once.
    void OpenCloseBarrierFor(const void* holder, bool open);
    // Opens for the holder and closes for it after the timeout in scaled time (the
    // level's pause does not stop it), unless the view is gone by then.
    void OpenBarrierWithTimeout(const void* holder, float timeout);
    bool barrierOpen() const { return !barrierOpenFor.empty(); }

private:
    std::set<const void*> barrierOpenFor;
};

}  // namespace World::Hotel::Entities
