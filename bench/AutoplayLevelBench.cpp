// A whole level of hotel 8 played headless by autoplay at the fixed 0.1 s frame
// step, as "hotel-dev play --autoplay" does. times_realtime is the level time
// played divided by the wall time of the play; with_plan_realtime also counts the
// preparation, which plans the level from the seed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/start/Level.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/HeadlessPump.h"

namespace {

using Model::Game::Game;
using Model::Game::HeadlessLevelMain;

// The static is built once, on the first call, which also mutes the console and loads the design
// tables. Later calls return that same session, so a different hotelId passed then has no effect.
Model::Game::LevelPlanningSession& Session(int32_t hotelId) {
    static std::unique_ptr<Model::Game::LevelPlanningSession> session = [hotelId] {
        Platform::SetConsoleLogEnabled(false);
        Model::GameData::DesignTables::Init();
        return std::make_unique<Model::Game::LevelPlanningSession>(hotelId);
    }();
    return *session;
}

void BM_AutoplayLevel(benchmark::State& state) {
    const int32_t hotelId = 8;
    const auto levelNum = static_cast<int32_t>(state.range(0));
    // Called for its side effects: the design tables have to be loaded before the level meta and
    // the recommended upgrades are looked up below.
    Session(hotelId);
    const auto meta = Model::Level::LevelMetas::Get(hotelId, levelNum);
    const Model::Director::Upgrades::ActiveUpgrades upgrades(
        Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
    Platform::HeadlessPump pump(Model::Game::LevelConstants::tickDuration);
    double levelSeconds = 0;
    double wallSeconds = 0;
    double playSeconds = 0;
    int32_t seed = 0;
    for (auto _ : state) {
        // Cycles through 1 to 100: 0 gives 1, 99 gives 100, and 100 gives 1 again. The level is
        // thus planned from a different seed in successive iterations.
        seed = seed % 100 + 1;
        const auto started = std::chrono::steady_clock::now();
        // A new main for each iteration, so that the ended flag of the last level cannot stop the
        // next one at once. It outlives the teardown below, as the level is given its address.
        HeadlessLevelMain main;
        Game* game = Game::Create();
        main.game = game;
        Model::Game::GameLevel::PrepareArgs args;
        args.main = &main;
        args.activeUpgrades = upgrades;
        args.recommendUpgrades = upgrades;
        args.levelMeta = meta;
        args.levelNum = levelNum;
        args.randomSeed = seed;
        args.autoPlay = true;
        if (!game->level.PrepareLevel(args)) {
            state.SkipWithError("the level could not be prepared");
            // After SkipWithError the loop has to be left at once; this iteration adds nothing to
            // the sums.
            break;
        }
        const auto prepared = std::chrono::steady_clock::now();
        game->level.StartLevel();
        pump.RunUntil([&] { return main.ended; }, 100000);
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - prepared).count();
        // The ticks are read before the level and its game object are destroyed. At 0.1 s a tick,
        // 1200 ticks count as 120 s.
        levelSeconds += game->ticks() * Model::Game::LevelConstants::tickDuration;
        game->level.DestroyLevel();
        Platform::GameObject::Destroy(&game->gameObject());
        // Runs one frame after Destroy, before the next iteration creates its game; wallSeconds
        // includes this teardown, playSeconds does not.
        pump.Frames(1);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    state.counters["level_s"] = levelSeconds / static_cast<double>(state.iterations());
    // A ratio of totals, so longer levels weigh more: 240 s of level time played in 2 s gives 120.
    // It is 0 if no level was played.
    state.counters["times_realtime"] = playSeconds > 0 ? levelSeconds / playSeconds : 0;
    state.counters["with_plan_realtime"] = wallSeconds > 0 ? levelSeconds / wallSeconds : 0;
}

}  // namespace

// Hotel 8's level 69, which autoplay wins for every seed it is swept with.
BENCHMARK(BM_AutoplayLevel)->Arg(69)->Unit(benchmark::kMillisecond);
