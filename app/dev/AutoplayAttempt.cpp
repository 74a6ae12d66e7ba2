/*
 * Asks for the level through the start command until it is accepted, builds a headless level and a
 * game around the player's progress, pumps frames until the level ends, then takes the game down
 * and reads the outcome. The app and its player are the caller's and keep the changes the commands
 * make. The caller's clock is moved in place before and after the level, not while its frames run.
 */
#include "dev/AutoplayAttempt.h"

#include <climits>
#include <memory>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/Random.h"
#include "level/runtime/CommandsLevelCommandRunner.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/Level.h"
#include "platform/scene/GameObject.h"
#include "platform/time/HeadlessPump.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Dev {

AutoplayAttempt PlayAutoplayAttempt(Core::App& app, int32_t hotelId, int32_t levelNum,
                                    const Model::Director::Upgrades::ActiveUpgrades& activeUpgrades,
                                    Core::Utils::Random& seeds, int64_t& nowSeconds) {
    Model::Players::Player& player = *app.player();
    const auto meta = Model::Level::LevelMetas::Get(hotelId, levelNum);
    // Without lives the player waits for the next one.
    Core::Commands::GameLevel::GameStartCommand start(*meta);
    // Each refusal moves the clock past the next life: 300 seconds left give 301. Without a
    // countdown the step is 61 seconds.
    while (!app.commands->CheckAndExecute(start)) {
        const auto next = app.shortcuts->LivesContextNow().GetSecondsLeftToNextLife();
        nowSeconds += next.value_or(60) + 1;
    }
    const auto& hotel = player.progress.hotels.Get(hotelId);
    const Model::Director::Upgrades::ActiveUpgrades recommended(
        Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
    Model::Game::HeadlessLevelMain level;
    level.hotelId = hotelId;
    level.levelAttempt = hotel.currentLevelAttempt;
    level.firstHotelLevel = player.progress.hotels.Get(1).level;
    Model::Game::CommandsLevelCommandRunner runner(*app.commands);
    level.playerCommands = &runner;
    auto* game = Model::Game::Game::Create();
    level.game = game;
    // The caller's generator gives one draw per attempt, so the number of draws a level makes does
    // not shift the later attempts. The seed source shares ownership and can draw as long as it
    // exists.
    auto random = std::make_shared<Core::Utils::Random>(seeds.Next(INT32_MIN, INT32_MAX));
    game->scenario.seedSource = [random] { return random->Next(INT32_MIN, INT32_MAX); };
    Model::Game::GameLevel::PrepareArgs args;
    args.main = &level;
    args.activeUpgrades = activeUpgrades;
    args.recommendUpgrades = recommended;
    args.levelMeta = meta;
    args.levelNum = levelNum;
    args.randomSeed = random->Next(1, INT32_MAX);
    args.autoPlay = true;
    AutoplayAttempt attempt;
    attempt.prepared = game->level.PrepareLevel(args);
    namespace LevelConstants = Model::Game::LevelConstants;
    Platform::HeadlessPump pump(LevelConstants::tickDuration);
    if (attempt.prepared) {
        game->level.StartLevel();
        // A cap for a level that does not end by itself: with a limit of 120 seconds and one
        // second chance it is 120 + 60 * 2 = 240 seconds of ticks.
        const int maxFrames = (meta->timeLimitSeconds() + 60 * (level.maxSecondChances + 1)) * LevelConstants::ticksPerSecond;
        pump.RunUntil([&] { return level.ended; }, maxFrames);
        game->level.DestroyLevel();
    }
    // Done for an unprepared level too, while level and runner, which the game was given by
    // pointer, still exist.
    Platform::GameObject::Destroy(&game->gameObject());
    pump.Frames(1);
    // The level's time and a minute on the hotel view.
    nowSeconds += meta->timeLimitSeconds() + 60;
    // No outcome counts as not won.
    attempt.won = level.outcome && level.outcome->won;
    return attempt;
}

}  // namespace Dev
