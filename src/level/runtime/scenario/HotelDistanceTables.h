#pragma once
// Each hotel's table of walking distances between the places its levels are planned
// on, measured ahead by `hotel-dev distances` into a file beside the hotel's scene
// and read when a level's distances are first asked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/planning/model/timings/NavigationDistanceTable.h"

namespace Platform {
class NavMesh;
}

namespace Model::Game {

class LevelPlanningSession;

struct HotelDistanceTables {
    // The resource path of the hotel's table: its scene's, with ".distances" added.
    static std::string FilePath(int32_t hotelId);
    // The hotel's table when its file was measured on this mesh; none when there is
    // no such file or it belongs to another mesh. Read once per hotel and mesh.
    static std::shared_ptr<const Model::Director::NavigationDistanceTable> Load(int32_t hotelId,
                                                                               const Platform::NavMesh& mesh);
    // Every place the plans of the hotel's levels stand at (each level's, at its
    // recommended upgrades): the guests' and the cleaning and delivery points of each
    // place, the stations, the spawn, the desk and its queues, Zev's start.
    static std::vector<Platform::Vector3> PlacesOf(const LevelPlanningSession& session);
    // The table of the hotel's places measured on the session's mesh.
    static Model::Director::NavigationDistanceTable Measure(const LevelPlanningSession& session);
};

}  // namespace Model::Game
