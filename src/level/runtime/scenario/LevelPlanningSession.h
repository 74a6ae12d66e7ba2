#pragma once
// A hotel scene built on its own, without a running level, prepared as the game
// prepares a loaded scene (places numbered, Zev and Zidudi in, undressed), with one
// of its levels ready to be planned at the level's recommended upgrades: what the
// developer tool, the tests and the benchmarks plan and play levels with. The design
// tables must be loaded; the scene's objects go with the session. Sessions of
// several hotels may live at once; each plans on its own scene, with the
// navigation mesh its scene was loaded with.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/GuestSpawnPlan.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/runtime/scenario/Scenario.h"

namespace Platform {
class GameObject;
class NavMesh;
struct SceneFile;
}  // namespace Platform

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game {

class LevelPlanningSession {
public:
    // Fails with the scene loader's errors, or a file-not-found error when the
    // hotel has no scene among the resources. Reading ahead, the files the scene names
    // (atlas pages wanted, fonts, clips, sounds) are read once it is built, as the game
    // does; without, each is read when first used (a tool that times whole plays).
    explicit LevelPlanningSession(int32_t hotelId, bool readAhead = true);
    ~LevelPlanningSession();
    LevelPlanningSession(const LevelPlanningSession&) = delete;
    LevelPlanningSession& operator=(const LevelPlanningSession&) = delete;

    struct PlannedLevel {
        std::shared_ptr<const Model::Director::ContextStatic> contextStatic;
        Model::Director::Scenario::GuestSpawnPlan guestSpawnPlan;
    };

    // The static context plans of the level are made on, with the level's guests,
    // at the level's recommended upgrades or at the ones given.
    PlannedLevel Level(int32_t levelNum) const;
    PlannedLevel Level(int32_t levelNum, const Model::Director::Upgrades::ActiveUpgrades& upgrades) const;

    int32_t hotelId() const { return hotelId_; }
    // The mesh the session's scene was loaded with.
    const std::shared_ptr<const Platform::NavMesh>& navMesh() const { return mesh; }

private:
    int32_t hotelId_;
    // The scene's file, taken apart with the session rather than once its objects are
    // built: a tool that plays until it exits never spends the time.
    std::unique_ptr<const Platform::SceneFile> file;
    std::vector<Platform::GameObject*> roots;
    // The hotel root of this session's own scene (not whichever one is found
    // first among the loaded objects).
    World::Hotel::Hotels::HotelObj* hotel = nullptr;
    std::shared_ptr<const Platform::NavMesh> mesh;
    Model::Director::DistanceCalculatorPtr distances;
};

}  // namespace Model::Game
