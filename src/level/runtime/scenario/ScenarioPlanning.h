#pragma once
// The level's plan made from a seed, with the attempts of the running level:
// an attempt that fails is logged and retried with a fresh non-zero seed, up to
// 10 attempts (1 for a custom level). The generator of the last attempt stays
// for the level's duration (second chance, number of shows).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GuestSpawnPlan.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/scenario/Scenario.h"
#include "level/planning/scenario/ScenarioGenerator.h"

namespace Model::Game {

class ScenarioPlanning {
public:
    // A fresh seed: any 32-bit value, 0 included (0 is drawn again).
    using SeedSource = std::function<int32_t()>;
    // Told every seed chosen for an attempt (the crash report's level context).
    using SeedListener = std::function<void(int32_t)>;

    static constexpr int32_t maxAttempts = 10;
    static constexpr int32_t maxCustomLevelAttempts = 1;

    // randomSeed 0 means none chosen yet; a given seed serves the first attempt.
    ScenarioPlanning(Model::Director::Scenario::GuestSpawnPlan guestSpawnPlan, bool customLevel, int32_t randomSeed,
                     SeedSource seedSource = DefaultSeedSource(), SeedListener seedChosen = {});

    // Null when every attempt failed.
    std::shared_ptr<Model::Director::Scenario::Scenario> CreateScenario(
        std::shared_ptr<const Model::Director::ContextStatic> scenarioCs,
        const Model::Director::MutableContext* overrideCtx = nullptr);

    int32_t randomSeed() const { return randomSeed_; }
    void SetRandomSeed(int32_t value) { randomSeed_ = value; }
    // The generator of the last attempt, successful or not; null before the first.
    const std::shared_ptr<Model::Director::Scenario::ScenarioGenerator>& generator() const { return generator_; }
    // The tick, counted as the scenario counts its ticks, at which the ideal
    // player's play of the last attempt ended: the end of its last action (the
    // ticks of the scenario's actions are where they start). The scenario is the
    // one CreateScenario returned.
    int32_t PlayEndTick(const Model::Director::Scenario::Scenario& scenario) const;
    // The seed and the error of every failed attempt of the last CreateScenario.
    const std::vector<std::pair<int32_t, std::string>>& failures() const { return failures_; }

    // Uniform over the 32-bit range, from a generator seeded by the system once.
    static SeedSource DefaultSeedSource();

private:
    Model::Director::Scenario::GuestSpawnPlan guestSpawnPlan;
    bool customLevel;
    int32_t randomSeed_;
    SeedSource seedSource;
    SeedListener seedChosen;
    std::shared_ptr<Model::Director::Scenario::ScenarioGenerator> generator_;
    std::vector<std::pair<int32_t, std::string>> failures_;
};

}  // namespace Model::Game
