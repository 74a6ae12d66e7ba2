/*
 * Holds four single points and four point lists as plain public values, filled at once by the long
 * constructor or left for later by the default one. Nothing ties the points to the ends of the
 * paths or checks them.
 */
#pragma once
// The points and car paths of a hotel's valet parking.

#include <utility>
#include <vector>

#include "platform/math/Vector.h"

namespace Model::Director {

struct ValetParkingPositions {
    Platform::Vector3 guestValetPos;
    Platform::Vector3 zevValetPos;
    Platform::Vector3 zevExitPos;
    Platform::Vector3 guestLeaveParkingPos;
    std::vector<Platform::Vector3> carSpawnPath;
    std::vector<Platform::Vector3> carDriveInPath;
    std::vector<Platform::Vector3> carDriveOutPath;
    std::vector<Platform::Vector3> carLeaveValetPointPath;

    ValetParkingPositions() = default;
    // Four parameters of one type are followed by four of another, so swapped arguments still
    // compile; keep to the members' order. The paths are taken by value and moved in.
    ValetParkingPositions(Platform::Vector3 guestValetPos, Platform::Vector3 zevValetPos, Platform::Vector3 zevExitPos,
                          Platform::Vector3 guestLeaveParkingPos, std::vector<Platform::Vector3> carSpawnPath,
                          std::vector<Platform::Vector3> carDriveInPath, std::vector<Platform::Vector3> carDriveOutPath,
                          std::vector<Platform::Vector3> carLeaveValetPointPath)
        : guestValetPos(guestValetPos),
          zevValetPos(zevValetPos),
          zevExitPos(zevExitPos),
          guestLeaveParkingPos(guestLeaveParkingPos),
          carSpawnPath(std::move(carSpawnPath)),
          carDriveInPath(std::move(carDriveInPath)),
          carDriveOutPath(std::move(carDriveOutPath)),
          carLeaveValetPointPath(std::move(carLeaveValetPointPath)) {}
};

}  // namespace Model::Director
