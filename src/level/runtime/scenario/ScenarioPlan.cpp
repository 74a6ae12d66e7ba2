// The running level's plan: generated with its attempts, replaced for tutorial
// lessons, and played by the tick driver.
#include <fmt/format.h>

#include "level/planning/model/context/ContextImpl.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "platform/scene/GameObject.h"
#include "services/crash/CrashReportLevelData.h"

namespace Model::Game {

// Copies the seed and generator back even when planning returns null. After a failure randomSeed
// holds the last seed that failed, not 0, so the next call tries that seed first.
GameScenario::ScenarioPtr GameScenario::CreateScenario(std::shared_ptr<const Model::Director::ContextStatic> scenarioCs,
                                                       const Model::Director::MutableContext* overrideCtx) {
    // The listener hears only seeds drawn during planning; a non-zero seed passed in is used
    // without a call to it.
    ScenarioPlanning planning(game->levelMeta->guestSpawnPlan(), game->customLevel, randomSeed, seedSource,
                              [](int32_t seed) { Core::Managers::Crash::CrashReportLevelData::SetRandomSeed(seed); });
    auto result = planning.CreateScenario(std::move(scenarioCs), overrideCtx);
    randomSeed = planning.randomSeed();
    generator = planning.generator();
    return result;
}

void GameScenario::CreateAndUseNewScenario(const ContextProvider& contextProvider, bool contextAtCurrentTick) {
    const auto model = CreateScenarioContextStatic(game->guestsExpected);
    Model::Director::ContextImpl context(model, false);
    // At tick 120 this advances by 121, past the tick being played. TakeDuePlans would never take
    // a plan whose spawnTime has gone by.
    if (contextAtCurrentTick) context.NextTicks(game->ticks() + 1);
    const Model::Director::MutableContext* start = contextProvider ? contextProvider(context) : &context;
    ScenarioPtr replacement = CreateScenario(model, start);
    // On failure both the stored scenario and the one in the player stay as they were.
    if (!replacement) {
        if (game->main) game->main->ScenarioCreationFailed();
        return;
    }
    scenario = replacement;
    if (player) player->ReplaceScenario(std::move(replacement));
}

void GameScenario::CreatePlayer() {
    auto* added = game->gameObject().AddComponent<ScenarioPlayer>();
    Game* level = game;
    added->Init(*game, [level]() { level->time.OnGameTimerIncrement(); });
    player = added;
}

void GameScenario::UpdateTimings() {
    // game->cs is set by Init2, so an earlier call changes nothing. Later the context is updated
    // in place, and the player holds the same object once Run has been called.
    if (!level || !game->cs) return;
    level->boosters = game->boosters.boosters;
    game->cs->UpdateTimings(CreateTimings(game->activeUpgrades));
}

}  // namespace Model::Game
