// Planning each level of hotel 1 from seeds 1 to 100, as a level does before it
// starts (with its retries). Besides the mean, each level reports the median and
// the slowest plan of its seeds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/Random.h"
#include "level/runtime/LevelPlanningSession.h"
#include "level/runtime/ScenarioPlanning.h"
#include "platform/Log.h"

namespace {

using Model::Game::LevelPlanningSession;
using Model::Game::ScenarioPlanning;

constexpr int32_t hotelId = 1;
constexpr int32_t seeds = 100;

LevelPlanningSession& Session() {
    static std::unique_ptr<LevelPlanningSession> session = [] {
        Platform::SetConsoleLogEnabled(false);
        Model::GameData::DesignTables::Init();
        return std::make_unique<LevelPlanningSession>(hotelId);
    }();
    return *session;
}

void BM_PlanLevel(benchmark::State& state) {
    const auto level = Session().Level(static_cast<int32_t>(state.range(0)));
    std::vector<double> millis;
    int32_t seed = 0;
    for (auto _ : state) {
        seed = seed % seeds + 1;
        auto retries = std::make_shared<Core::Utils::Random>(seed);
        ScenarioPlanning planning(level.guestSpawnPlan, false, seed,
                                  [retries]() { return retries->Next(INT32_MIN, INT32_MAX); });
        const auto started = std::chrono::steady_clock::now();
        auto scenario = planning.CreateScenario(level.contextStatic);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        if (!scenario) state.SkipWithError("a seed could not be planned");
        benchmark::DoNotOptimize(scenario);
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["slowest_ms"] = millis.back();
}

void LevelsOfTheTable(benchmark::internal::Benchmark* bench) {
    Session();
    for (int32_t levelNum = 1; Model::Level::LevelMetas::Get(hotelId, levelNum)->num() == levelNum; ++levelNum) {
        bench->Arg(levelNum);
    }
}

BENCHMARK(BM_PlanLevel)->Apply(LevelsOfTheTable)->Iterations(seeds)->Unit(benchmark::kMillisecond);

}  // namespace
