/*
 * Generates a level's scenario, trying new random seeds until one works or the attempts run out. A
 * seed given to the constructor is used first; zero stands for "none yet" and makes
 * CreateScenario() draw one from the seed source and report it to the listener. Each failed seed
 * is logged and kept in failures_ with its error text.
 */
#include "level/runtime/ScenarioPlanning.h"

#include <exception>
#include <random>

#include <fmt/format.h>

#include "foundation/core/log/Log.h"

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
    // The engine sits behind a shared pointer so that copies of the returned function continue one
    // sequence instead of repeating it.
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
        generator_ = std::make_shared<ScenarioGenerator>(scenarioCs, guestSpawnPlan);
        if (randomSeed_ == 0) {
            do {
                // Zero is within the source's range but reserved as the "no seed" mark, so it is
                // drawn again.
                randomSeed_ = seedSource();
            } while (randomSeed_ == 0);
            if (seedChosen) seedChosen(randomSeed_);
        }
        try {
            return generator_->Generate(randomSeed_, overrideCtx);
        } catch (const std::exception& e) {
            PlanningLog().error(fmt::format("Error generating scenario with seed {0}:", randomSeed_), e);
            failures_.emplace_back(randomSeed_, e.what());
            // The limit counts failures: with a limit of 3, the third one returns null, and
            // randomSeed_ still holds the seed that failed.
            if (static_cast<int32_t>(failures_.size()) >= limit) return nullptr;
            randomSeed_ = 0;
        }
    }
}

}  // namespace Model::Game
