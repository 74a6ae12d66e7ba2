/*
 * Takes a level from its start arguments into play and back out of the hotel. PrepareLevel copies
 * the arguments into Game, builds the level and obtains its plan; StartLevel sets the tick loop
 * and the entities going; DestroyLevel stops everything and resets the hotel. All of them work on
 * one shared Game, so StartLevel needs a PrepareLevel that returned true. GetGameGoalsStatus
 * derives goal progress and the end of play from the running values.
 */
#include "level/runtime/start/Level.h"

#include <exception>

#include "foundation/core/EnumNames.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/start/LevelAssets.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "services/crash/CrashReportLevelData.h"

namespace Model::Game {

using Core::Managers::Crash::CrashReportLevelData;

namespace {

// The crash report names the lesson (its number when it has no name).
std::optional<std::string> LessonName(std::optional<Core::AppModule::Tutorial::LessonId> lesson) {
    if (!lesson) return std::nullopt;
    return Core::Utils::EnumToString(*lesson);
}

}  // namespace

bool GameLevel::PrepareLevel(PrepareArgs args) {
    game.main = args.main;
    game.activeUpgrades = args.activeUpgrades;
    game.recommendUpgrades = args.recommendUpgrades;
    game.levelMeta = args.levelMeta;
    game.levelNum = args.levelNum;
    // 0 stands for no seed, which makes the planning draw one.
    game.scenario.randomSeed = args.randomSeed.value_or(0);
    game.autoplay.enabled = args.autoPlay;
    game.customLevel = args.customLevel;
    game.guests.skinProvider = args.guestSkinProvider;
    game.boosters.boosters = args.boosters;
    game.runningTutorId = args.runningTutorId;
    game.admTweaks = args.admTweaks;
    try {
        // Installed before Init2 so that an error during the build already has the level's data.
        // The seed may still be 0 here; planning passes on the one it draws.
        CrashReportLevelData::Install({args.levelNum, args.levelMeta->version(), game.scenario.randomSeed,
                                       args.boosters.ToString(), LessonName(args.runningTutorId),
                                       args.activeUpgrades.ToListOfString()});
        game.init.Init2();
        auto scenario = args.customScenario;
        if (!scenario) {
            // The plan gets a context of its own, apart from game.cs, which Init2 built from the
            // active upgrades for running the level.
            const auto context = game.scenario.CreateScenarioContextStatic(args.levelMeta->guests());
            scenario = game.scenario.CreateScenario(context, nullptr);
            if (!scenario) return false;
        }
        game.scenario.scenario = scenario;
        // The player compares spawnTime with this counter, and its loop relies on starting at 0.
        game.time.ticks = 0;
        game.stat.StatOnPrepare();
        game.init.PreloadResources();
        return true;
    } catch (const std::exception& e) {
        game.LogError("Error in PrepareLevel", e);
        return false;
    }
}

void GameLevel::StartLevel() {
    assetWatch = std::make_shared<LevelAssetWatch>();
    // Set before Run and StartEntities, so the first tick and the entities already find the level
    // in play.
    game.SetState(GameState::playing);
    game.scenario.player->Run(game.cs, game.scenario.scenario, game.autoplay.enabled, GameAutoplay::loop);
    game.init.StartEntities();
    game.stat.StatOnLevelStart();
    if (game.main) game.main->ClearUseCinematicCameraForNextLevel();
}

void GameLevel::DestroyLevel() {
    // Also copes with a level whose setup stopped halfway: the hotel can be set while the player,
    // heroes and queues are still null, hence the separate checks.
    game.StopAllRoutines();
    game.over.SetGameOverState();
    if (game.hotel) {
        game.time.SetPause(false);
        game.time.SetTutorialPause(false);
        CharactersEndGame();
        Core::Managers::Audio::Sounds::StopFxSounds();
    }
    if (game.zevQueue) game.zevQueue->GameOver();
    if (game.zidudiQueue) game.zidudiQueue->GameOver();
    // Comes before ResetHotel, so guests in play have become wandering guests by the time the
    // rooms and entities are reset.
    if (game.scenario.player) game.scenario.player->GameOver();
    if (game.hotel) {
        game.init.ResetHotel();
        game.hotel->FinishGame();
    }
    CrashReportLevelData::Clear();
    assetWatch.reset();
}

void GameLevel::CharactersEndGame() {
    if (game.zev) game.zev->EndGame();
    if (game.zidudi) game.zidudi->EndGame();
}

// Reads game.levelMeta and game.cs without a check, so it can be called only after Init2 has built
// the context.
GameGoalsStatus GameLevel::GetGameGoalsStatus() const {
    GameGoalsStatus status;
    const Model::Level::LevelMeta& meta = *game.levelMeta;
    status.goalProgress = game.values.GetValue(game.cs->goal().type);
    status.goalAchieved = game.over.admGameWin || status.goalProgress >= game.cs->goal().value;
    if (game.main) {
        if (const auto target = game.main->MarathonTarget()) status.marathonScore = game.values.GetMarathonScore(*target);
        if (const auto target = game.main->CascadeTarget()) status.cascadeScore = game.values.GetCascadeScore(*target);
    }
    // A restriction counts only if the level has it, and then a single failure is enough.
    status.noBanishRestrictionFailed = meta.noBanish() && game.values.noBanishFails > 0;
    status.noTrashRestrictionFailed = meta.noTrash() && game.values.noTrashFails > 0;
    status.noExpireRestrictionFailed = meta.noExpire() && game.values.noExpireFails > 0;

    const ScenarioPlayer* player = game.scenario.player.Get();
    bool playOver = game.over.admGameWin || game.over.admGameLose ||
                    (player && player->IsLastGuestCheckedOutAndNoMoreOrders());
    // For smiles and rooms goals still unmet, play ends once the room guests are done, even with
    // side guests around. With the goal met, side guests are waited for.
    if (!playOver && !status.goalAchieved) {
        const auto type = game.cs->goal().type;
        if (type == Model::Level::GoalType::smiles || type == Model::Level::GoalType::rooms)
            playOver = player && player->IsLastRoomGuestCheckedOut();
    }
    // Meeting the goal does not end the level by itself: with 25 of 20 reached, guests still in
    // play, time left and no restriction failed, gameOver stays false.
    status.gameOver = status.IsAnyRestrictionFailed() || playOver || game.time.levelTimeLeft <= 0;
    return status;
}

// Changes only the stored set; the timings in game.cs follow when GameScenario::UpdateTimings
// makes them anew from it.
void GameLevel::AdmReplaceActiveUpgrades(const ActiveUpgrades& activeUpgrades) { game.activeUpgrades = activeUpgrades; }

}  // namespace Model::Game
