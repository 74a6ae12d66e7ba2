/*
 * Spends the in-level items and applies the boosters' effects to a running level. Both item
 * methods go through one spending path, which checks the stock, books the use, runs the effect
 * through a member pointer and then fires the achievement trigger. The effects themselves neither
 * check nor spend anything, so other code such as the second chance can call them for free.
 */
#include "level/runtime/flow/Boosters.h"

#include "foundation/events/EventsAchievements.h"
#include "level/runtime/analytics/Stat.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelCommandRunner.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelPopup.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZevSteps.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/EntityCtl.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

using Model::Players::PlayerItemId;

void GameBoosters::ActivateSpeedBooster() {
    // The flag changes before the calls below, so the timings and hero speeds are refreshed with
    // the booster already on.
    boosters = boosters.WithSpeedBooster(true);
    game.scenario.UpdateTimings();
    if (game.zev) game.zev->ResetSpeed();
    if (game.zidudi) game.zidudi->ResetSpeed();
}

void GameBoosters::UseConfettiItem() { UsePlayerItem(PlayerItemId::confetti, &GameBoosters::ConfettiWithAnimation); }

void GameBoosters::UseSuperBloomItem() { UsePlayerItem(PlayerItemId::superBloom, &GameBoosters::SuperBloomAction); }

// With none in stock this only opens the buy popup. The popup's callback runs the whole method
// again, so the amount is tested afresh before anything is spent.
void GameBoosters::UsePlayerItem(PlayerItemId item, void (GameBoosters::*action)()) {
    LevelMain& main = *game.main;
    if (main.PlayerItemAmount(item) < 1) {
        // The popup may outlive the level, so its callback holds a Ref and does nothing once that
        // no longer yields the game.
        Platform::Ref<Game> level(&game);
        game.ShowPopup(main.CreateBuyBoosterPopup(item, "Game", [level, item, action]() {
            if (Game* g = level.Get()) static_cast<GameBoosters&>(g->boosters).UsePlayerItem(item, action);
        }));
        return;
    }
    main.commands().UseBooster(item);
    game.stat.StatSpendItem(GameStat::inLevelBooster, item, 1);
    (this->*action)();
    using Model::GameEvents::Events::AchievementTriggerEvent;
    AchievementTriggerEvent::Fire(item == PlayerItemId::confetti ? LevelTriggerIds::confettiUsed
                                                                 : LevelTriggerIds::superBloomUsed);
}

void GameBoosters::ConfettiAction(bool withAnimation) {
    if (withAnimation && game.hotel) game.hotel->PlayConfettiAnim();
    if (ScenarioPlayer* player = game.scenario.player.Get()) {
        // The loop runs over a local copy of the list, so a guest's reaction can't invalidate the
        // iteration.
        const std::vector<LevelGuestPtr> guests = player->Guests();
        for (const LevelGuestPtr& guest : guests) guest->ConfettiAction();
    }
    for (const auto& [id, entity] : game.entities) entity->ConfettiAction();
}

void GameBoosters::SuperBloomAction() {
    for (const auto& [id, place] : game.checkinables) {
        // A place whose cleaning is under way counts as well. With two dirty places, one in
        // cleaning and one clean, three are handled below and the clean one is skipped.
        if (!place->isDirty() && !place->isCleaning()) continue;
        place->SetClean(true, true);
        place->MaybePlayCleanedFlyIndicator();
        game.values.Add(0, 0, 0, 0, 0, 0, 1);
    }
    for (const auto& [id, entity] : game.entities) entity->SuperBloomFill();
    if (game.zevQueue) {
        // The places were cleaned above, so the predicate answers false for waiting clean steps
        // and true for every other step.
        game.zevQueue->FilterQueue([](const Queue::CharQueueStep& step) {
            return dynamic_cast<const Queue::CheckinableCleanStep*>(&step) == nullptr;
        });
    }
}

}  // namespace Model::Game
