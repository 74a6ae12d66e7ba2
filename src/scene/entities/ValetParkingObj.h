#pragma once
// The view of a valet parking: the stand point is where Zev takes the car over;
// the guest waits at guestAwaitPoint. The car drives along carSpawnPath to the
// valet point, carDriveInPath into the garage, carDriveOutPath out of it, and
// carLeaveValetPointPath away from the valet point. The garage's barrier stays
// open while anyone holds it open.

#include <vector>

#include "platform/async/Task.h"
#include "scene/entities/CommonEntityObj.h"

namespace Platform {
class Animator;
}

namespace World::Hotel::Entities {

class ValetParkingObj : public CommonEntityObj {
public:
    // How long the barrier stays open for a parking that the level's end cut short.
    static constexpr float parkingBarrierTimeout = 8.0f;

    Platform::Ref<Platform::Transform> guestAwaitPoint;
    Platform::Ref<Platform::Transform> zevExitParkingPoint;
    Platform::Ref<Platform::Transform> guestLeaveParkingPoint;
    std::vector<Platform::Ref<Platform::Transform>> carSpawnPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveInPath;
    std::vector<Platform::Ref<Platform::Transform>> carDriveOutPath;
    std::vector<Platform::Ref<Platform::Transform>> carLeaveValetPointPath;
    Platform::Ref<Platform::Animator> barrierAnim;  // optional; its bool "Open"

    // Holders are told apart by identity; the same holder twice is one hold.
    void OpenCloseBarrierFor(const void* holder, bool open);
    // Opens for the holder and closes for it after the seconds of scaled frame
    // time (the level's pause does not stop them), if the view still exists.
    void OpenBarrierWithTimeout(const void* holder, float timeout);
    bool barrierOpen() const { return !barrierOpenFor.empty(); }

private:
    std::vector<const void*> barrierOpenFor;
    Platform::Task<void> CloseLater(const void* holder, float timeout);
};

}  // namespace World::Hotel::Entities
