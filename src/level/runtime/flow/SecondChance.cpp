/*
 * Puts a lost level back into play. It first finds out why the level was lost, then gives the
 * matching help, lets guests and stations react, clears the fail counters and only then resumes
 * play. The number of continues carries over, so later ones get more.
 */
#include "level/runtime/flow/SecondChance.h"

#include <fmt/format.h>

#include "level/runtime/game/Game.h"
#include "level/runtime/game/GoalsStatus.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/EntityCtl.h"

namespace Model::Game {

void GameSecondChance::ApplySecondChance() {
    // Counted first, so the tests for more than 1 below hold from the second continue on.
    ++continuesCount;
    // The snapshot must be taken before ClearFailValues, or a failed restriction could no longer
    // be told from running out of time.
    const GameGoalsStatus status = game.life.GetGameGoalsStatus();
    if (status.IsAnyRestrictionFailed()) {
        game.boosters.ConfettiAction(true);
        if (continuesCount > 1) game.boosters.ActivateSpeedBooster();
    } else {
        game.time.AddLevelTime(LevelConstants::secondChanceTimeSeconds);
        AddSecondChanceGuests(LevelConstants::secondChanceGuests);
        if (continuesCount > 1) game.boosters.SuperBloomAction();
    }
    if (ScenarioPlayer* player = game.scenario.player.Get()) {
        const std::vector<LevelGuestPtr> guests = player->Guests();
        for (const LevelGuestPtr& guest : guests) guest->ApplySecondChance();
    }
    for (const auto& [id, entity] : game.entities) entity->ApplySecondChance();
    ClearFailValues();
    // CheckGameOver ignores every state but playing, so the level can't end again until this line.
    game.SetState(GameState::playing);
    game.time.SetPause(false);
}

void GameSecondChance::AddSecondChanceGuests(int32_t toAdd) {
    ScenarioPlayer& player = *game.scenario.player;
    if (!game.scenario.generator) {
        // A level played on a hand-made plan has no generator to continue.
        game.LogWarn(fmt::format("No generator for {0} second chance guests", toAdd));
        return;
    }
    const auto plans = game.scenario.generator->CreateSecondChanceGuestPlans(player.lastGuestId(), game.ticks(), toAdd);
    player.AddGuests(plans);
    // The guest counter grows by the same number as was requested, as these guests are now
    // expected too.
    game.guests.IncreaseGuestCounter(toAdd);
    game.Log(fmt::format("Added {0} second chance guests", toAdd));
}

void GameSecondChance::ClearFailValues() {
    game.values.noBanishFails = 0;
    game.values.noTrashFails = 0;
    game.values.noExpireFails = 0;
}

}  // namespace Model::Game
