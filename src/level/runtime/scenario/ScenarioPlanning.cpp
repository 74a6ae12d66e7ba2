/*
 * Turns a seed into a scenario by running a generator in a retry loop, and keeps what the last
 * attempt left behind. CreateScenario works through seeds until one generates or the attempt limit
 * is reached. Seed, generator and failure list stay in the object afterwards, so PlayEndTick can
 * read the generator's final state, and throws if nothing was planned before.
 */
#include "level/runtime/scenario/ScenarioPlanning.h"

#include <exception>
#include <random>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Game {

using Model::Director::Scenario::ScenarioGenerator;

namespace {

const Core::Utils::Log& PlanningLog() {
    static const Core::Utils::Log log("GameScenario");
    return log;
}

}  // namespace

ScenarioPlanning::ScenarioPlanning(Model::Director::Scenario::GuestSpawnPlan guestSpawnPlan, bool customLevel,
                                   int32_t randomSeed, SeedSource seedSource, SeedListener seedChosen)
    : guestSpawnPlan(guestSpawnPlan),
      customLevel(customLevel),
      randomSeed_(randomSeed),
      seedSource(std::move(seedSource)),
      seedChosen(std::move(seedChosen)) {}

ScenarioPlanning::SeedSource ScenarioPlanning::DefaultSeedSource() {
    // The engine is shared because std::function copies its target: copies of the source continue
    // one sequence instead of repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine]() {
        return std::uniform_int_distribution<int32_t>(INT32_MIN, INT32_MAX - 1)(*engine);
    };
}

std::shared_ptr<Model::Director::Scenario::Scenario> ScenarioPlanning::CreateScenario(
    std::shared_ptr<const Model::Director::ContextStatic> scenarioCs,
    const Model::Director::MutableContext* overrideCtx) {
    const int32_t limit = customLevel ? maxCustomLevelAttempts : maxAttempts;
    failures_.clear();
    for (;;) {
        // Each attempt gets a new generator, so nothing from a failed run carries over. The
        // context is copied, not moved, because the next attempt needs it too.
        generator_ = std::make_shared<ScenarioGenerator>(scenarioCs, guestSpawnPlan);
        if (randomSeed_ == 0) {
            do {
                randomSeed_ = seedSource();
            } while (randomSeed_ == 0);
            if (seedChosen) seedChosen(randomSeed_);
        }
        try {
            return generator_->Generate(randomSeed_, overrideCtx);
        } catch (const std::exception& e) {
            PlanningLog().error(fmt::format("Error generating scenario with seed {0}:", randomSeed_), e);
            failures_.emplace_back(randomSeed_, e.what());
            // Returning before the seed is cleared leaves randomSeed() naming the seed that failed
            // last. With a limit of 1 the first failure ends here.
            if (static_cast<int32_t>(failures_.size()) >= limit) return nullptr;
            randomSeed_ = 0;
        }
    }
}

int32_t ScenarioPlanning::PlayEndTick(const Model::Director::Scenario::Scenario& scenario) const {
    if (!generator_) throw Core::Utils::InvalidOperationError("Nothing was planned yet");
    const auto& state = generator_->state();
    const int32_t end = state.ctx->time();
    // If the generator's clock ended at 500, its last action is at 480 and the scenario has that
    // action at 490, the shift is 10 and the result 510.
    if (state.history.empty() || scenario.actions.empty()) return end;
    // The scenario moves every tick of the play by the same amount.
    return end + (scenario.actions.back().time - state.history.back().time);
}

}  // namespace Model::Game
