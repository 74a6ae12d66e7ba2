#pragma once
// The life cycle of a running level as the main controller drives it: prepare,
// start, destroy; and the goals snapshot the end rules read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/LevelMeta.h"
#include "level/planning/scenario/Scenario.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "common/ActiveBoosters.h"
#include "common/TutorialIds.h"
#include "level/runtime/game/AdmTweaks.h"
#include "level/runtime/game/GoalsStatus.h"

namespace Model::Game {

class Game;
class LevelMain;
class LevelAssetWatch;
namespace Guest {
class GuestSkinProvider;
}

class GameLevel {
public:
    using ActiveUpgrades = Model::Director::Upgrades::ActiveUpgrades;

    explicit GameLevel(Game& game) : game(game) {}

    Game& game;

    struct PrepareArgs {
        LevelMain* main = nullptr;
        ActiveUpgrades activeUpgrades;
        ActiveUpgrades recommendUpgrades;
        std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
        int32_t levelNum = 0;
        std::optional<int32_t> randomSeed;
        bool autoPlay = false;
        bool customLevel = false;
        // The guests' looks (none: every look, made when the first guest comes).
        std::shared_ptr<Guest::GuestSkinProvider> guestSkinProvider;
        ActiveBoosters boosters;
        std::shared_ptr<const Model::Director::Scenario::Scenario> customScenario;
        std::optional<Core::AppModule::Tutorial::LessonId> runningTutorId;
        GameAdmTweaks admTweaks;
    };

    // True when the level is ready to start; any error is logged as "Error in
    // PrepareLevel" and answered false, without clean-up (the caller destroys the Game).
    bool PrepareLevel(PrepareArgs args);
    void StartLevel();
    // Also after the hotel scene has gone; the caller then destroys the Game's object.
    void DestroyLevel();
    void CharactersEndGame();
    GameGoalsStatus GetGameGoalsStatus() const;
    void AdmReplaceActiveUpgrades(const ActiveUpgrades& activeUpgrades);

private:
    // From the start to the destruction: a frame that reads a file is told of.
    std::shared_ptr<LevelAssetWatch> assetWatch;
};

}  // namespace Model::Game
