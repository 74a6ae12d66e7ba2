#pragma once
// A hotel scene built on its own, without a running level, with one of its
// levels ready to be planned at the level's recommended upgrades: what the
// developer tool, the tests and the benchmarks plan levels with. The design
// tables must be loaded; the scene's objects go with the session.

#include <cstdint>
#include <memory>
#include <vector>

#include "common/GuestSpawnPlan.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/runtime/GameScenario.h"

namespace Platform {
class GameObject;
class NavMesh;
}  // namespace Platform

namespace Model::Game {

class LevelPlanningSession {
public:
    // Fails with the scene loader's errors, or a file-not-found error when the
    // hotel has no scene among the resources.
    explicit LevelPlanningSession(int32_t hotelId);
    ~LevelPlanningSession();
    LevelPlanningSession(const LevelPlanningSession&) = delete;
    LevelPlanningSession& operator=(const LevelPlanningSession&) = delete;

    struct PlannedLevel {
        std::shared_ptr<const Model::Director::ContextStatic> contextStatic;
        Model::Director::Scenario::GuestSpawnPlan guestSpawnPlan;
    };

    // The static context plans of the level are made on, with the level's guests.
    PlannedLevel Level(int32_t levelNum) const;

    int32_t hotelId() const { return hotelId_; }

private:
    int32_t hotelId_;
    std::vector<Platform::GameObject*> roots;
    std::shared_ptr<const Platform::NavMesh> mesh;
    Model::Director::DistanceCalculatorPtr distances;
};

}  // namespace Model::Game
