/*
 * Supplies walking distances measured ahead, and the means to measure them. Load is what a
 * planning session calls while it is being built, and it may come back without a table. Measure
 * goes the other way: it takes a finished session, gathers the points of its levels with PlacesOf
 * and measures them on the session's mesh. A session can therefore be built before its hotel has a
 * table.
 */
#include "level/runtime/scenario/HotelDistanceTables.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "data/tables/LevelMetas.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/Resources.h"
#include "scene/Scenes.h"

namespace Model::Game {

using Model::Director::NavigationDistanceTable;

std::string HotelDistanceTables::FilePath(int32_t hotelId) {
    return World::Hotel::Scenes::ScenePath(hotelId) + ".json.distances";
}

std::shared_ptr<const NavigationDistanceTable> HotelDistanceTables::Load(int32_t hotelId,
                                                                        const Platform::NavMesh& mesh) {
    static std::mutex mutex;
    static std::map<std::pair<int32_t, uint64_t>, std::shared_ptr<const NavigationDistanceTable>> read;
    // Held while the file is read too, so two threads asking for the same hotel at once cause one
    // read, and the second gets the stored result.
    const std::lock_guard lock(mutex);
    // The mesh's hash is part of the key, so a hotel loaded with a changed mesh is looked up
    // afresh rather than given the earlier table.
    const auto key = std::make_pair(hotelId, NavigationDistanceTable::MeshHash(mesh));
    if (const auto found = read.find(key); found != read.end()) return found->second;
    std::shared_ptr<const NavigationDistanceTable> table;
    if (const auto file = Platform::Resources::Map(FilePath(hotelId))) {
        if (auto parsed = NavigationDistanceTable::Read(file->bytes(), mesh)) {
            table = std::make_shared<const NavigationDistanceTable>(std::move(*parsed));
        }
    }
    // A null table is stored as well, so a missing or unfitting file is not tried again. A file
    // written later in the same process is not noticed for that key.
    read.emplace(key, table);
    return table;
}

std::vector<Platform::Vector3> HotelDistanceTables::PlacesOf(const LevelPlanningSession& session) {
    std::vector<Platform::Vector3> places;
    std::set<const void*> metasSeen;
    // Levels past the end of the hotel's table repeat its rows.
    for (int32_t levelNum = 1;; ++levelNum) {
        const auto meta = Model::Level::LevelMetas::Get(session.hotelId(), levelNum);
        // Rows are told apart by address, which relies on Get handing out the same object for a
        // repeated row. With three rows, level 4 brings back one already seen and the loop ends
        // after three levels.
        if (!metasSeen.insert(meta.get()).second) break;
        const auto cs = session.Level(levelNum).contextStatic;
        // A point a place lacks (a seat has no cleaning point) is passed over.
        const auto add = [&places](const auto& point) {
            try {
                places.push_back(point());
            } catch (const std::exception&) {
            }
        };
        for (int32_t placeId : cs->placeIds()) {
            add([&] { return cs->GetPlaceGuestPos(placeId); });
            add([&] { return cs->GetPlaceCleaningPos(placeId); });
            // The two delivery points are added by separate calls, and a place without any passes
            // over both.
            add([&] { return cs->GetPlaceDeliveryPos(placeId).first; });
            add([&] { return cs->GetPlaceDeliveryPos(placeId).second; });
        }
        for (const auto& entity : cs->entities()) places.push_back(entity->pos());
        places.push_back(cs->guestSpawnPos());
        places.push_back(cs->checkInPos());
        places.push_back(cs->checkInAverageQueuePos());
        places.push_back(cs->zevStartPos());
        // Walks the enum's values from 0 up to trCamera, so a queue type placed after trCamera
        // would be left out of the table.
        for (int32_t type = 0; type <= int32_t(Model::Director::QueueOrderType::trCamera); ++type) {
            add([&] { return cs->GetQueuePos(Model::Director::QueueOrderType(type)); });
        }
    }
    return places;
}

NavigationDistanceTable HotelDistanceTables::Measure(const LevelPlanningSession& session) {
    return NavigationDistanceTable::Measure(*session.navMesh(), PlacesOf(session));
}

}  // namespace Model::Game
