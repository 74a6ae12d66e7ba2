#pragma once
// A level started other than as the player's next level (by a tutorial lesson or
// the admin panel), as handed to the main controller's custom-level start.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ActiveBoosters.h"
#include "data/tables/LevelMeta.h"
#include "level/planning/scenario/Scenario.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/AdmTweaks.h"

namespace Core::AppModule::Tutorial {
enum class LessonId : int32_t;
}

namespace Model::Level {

struct CustomLevelStart {
    Model::Director::Upgrades::ActiveUpgrades activeUpgrades;     // what the level runs with
    Model::Director::Upgrades::ActiveUpgrades recommendUpgrades;  // what it is planned with
    std::shared_ptr<const LevelMeta> levelMeta;
    int32_t levelNum = 0;
    std::optional<int32_t> randomSeed;  // the planner's seed
    bool autoPlay = false;
    std::vector<std::string> guestPrefs;  // guest skin names
    Model::Game::ActiveBoosters boosters;
    std::shared_ptr<const Model::Director::Scenario::Scenario> customScenario;  // a hand-made plan, or none
    std::optional<Core::AppModule::Tutorial::LessonId> runningTutorId;
    std::function<void()> onGamePreparedToStart;  // called when the level is ready to start
    Model::Game::GameAdmTweaks admTweaks;
};

}  // namespace Model::Level
