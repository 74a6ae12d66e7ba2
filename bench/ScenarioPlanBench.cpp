// Planning each level of hotel 1 from seeds 1 to 100, as a level does before it
// starts (with its retries). Besides the mean, each level reports the median and
// the slowest plan of its seeds. These plans are warm: the session's distance
// cache already holds what an earlier plan of the level measured. Apart from
// them: loading a hotel's session (scene and navigation mesh), and the first,
// cold plan of a fresh session, which measures every distance it needs anew.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/Random.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/scenario/ScenarioPlanning.h"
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

ScenarioPlanning Planning(const LevelPlanningSession::PlannedLevel& level, int32_t seed) {
    auto retries = std::make_shared<Core::Utils::Random>(seed);
    return ScenarioPlanning(level.guestSpawnPlan, false, seed, [retries]() { return retries->Next(INT32_MIN, INT32_MAX); });
}

void BM_LoadSession(benchmark::State& state) {
    Session();
    for (auto _ : state) {
        LevelPlanningSession session(hotelId);
        benchmark::DoNotOptimize(session);
    }
}

void BM_ColdFirstPlan(benchmark::State& state) {
    Session();
    const auto levelNum = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<LevelPlanningSession>(hotelId);
        const auto level = session->Level(levelNum);
        ScenarioPlanning planning = Planning(level, 1);
        state.ResumeTiming();
        auto scenario = planning.CreateScenario(level.contextStatic);
        if (!scenario) state.SkipWithError("seed 1 could not be planned");
        benchmark::DoNotOptimize(scenario);
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void BM_PlanLevel(benchmark::State& state) {
    const auto level = Session().Level(static_cast<int32_t>(state.range(0)));
    // The first plan of the level fills the distance cache; it is not counted.
    benchmark::DoNotOptimize(Planning(level, seeds + 1).CreateScenario(level.contextStatic));
    std::vector<double> millis;
    int32_t seed = 0;
    for (auto _ : state) {
        seed = seed % seeds + 1;
        ScenarioPlanning planning = Planning(level, seed);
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

BENCHMARK(BM_LoadSession)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdFirstPlan)->Arg(3)->Arg(25)->Arg(58)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanLevel)->Apply(LevelsOfTheTable)->Iterations(seeds)->Unit(benchmark::kMillisecond);

}  // namespace
