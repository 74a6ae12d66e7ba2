/*
 * Turns reward moments into fly indicators, which all leave through Show to the main controller's
 * indicator display. The Maybe methods first test their own condition, then fill in the kind, the
 * amount or text colour, and a last flag. For most kinds that flag comes from GoalIs, so it is set
 * only when the reward counts towards the current level's goal.
 */
#include "level/runtime/game/Indicators.h"

#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelConstants.h"
#include "level/runtime/game/LevelMain.h"

namespace Model::Game {

using Core::AppModule::Happenings::Cascade::CascadeTarget;
using Model::Level::GoalType;

// False while no level data is set, so the indicator still shows but with its flag off.
bool GameIndicators::GoalIs(GoalType type) const { return game.levelMeta && game.levelMeta->goal().type == type; }

bool GameIndicators::CascadeAsksFor(CascadeTarget target) const {
    // CascadeTarget() is optional, and an empty one equals no target, so without a running cascade
    // this is false.
    return game.main && game.main->CascadeTarget() == target && game.main->IsInMaxAvailableHotel();
}

void GameIndicators::Show(FlyIndicator indicator) {
    // With no main controller the indicator is silently dropped.
    if (game.main) game.main->indicators().AppearAndFly(indicator);
}

void GameIndicators::LikeFlyIndicator(const Anchor& anchor) {
    Show({FlyIndicatorKind::like, anchor, 0, std::nullopt, GoalIs(GoalType::likes)});
}

void GameIndicators::SmileFlyIndicator(const Anchor& anchor) {
    Show({FlyIndicatorKind::smile, anchor, 0, std::nullopt, GoalIs(GoalType::smiles)});
}

void GameIndicators::MaybeLikeFlyIndicator(const Anchor& anchor, bool giveLike) {
    if (giveLike) LikeFlyIndicator(anchor);
}

void GameIndicators::MaybeSmileFlyIndicator(const Anchor& anchor, bool giveSmile) {
    if (giveSmile) SmileFlyIndicator(anchor);
}

void GameIndicators::MaybeCoinsFlyIndicator(const Anchor& anchor, int32_t coins) {
    // Only zero is filtered out; a negative amount would still be shown.
    if (coins == 0) return;
    // The booster changes the kind alone: 5 coins are passed on as 5 either way, so the caller
    // must hand in the final amount.
    const FlyIndicatorKind kind = game.boosters.moneyBooster() ? FlyIndicatorKind::doubleCoins : FlyIndicatorKind::coins;
    Show({kind, anchor, coins, std::nullopt, GoalIs(GoalType::coins)});
}

void GameIndicators::MaybeThankYouFlyIndicator(const Anchor& anchor, Platform::Color txtColor, bool giveThanks) {
    // The null test has to precede FirstHotelLevel(). With the unlock level at 6, a player at
    // level 5 sees nothing and one at 6 does.
    if (!giveThanks || !game.main || game.main->FirstHotelLevel() < LevelConstants::thankYouUnlockLevel) return;
    Show({FlyIndicatorKind::thankYou, anchor, 0, txtColor, true});
}

void GameIndicators::MaybeFoodServedFlyIndicator(const Anchor& anchor, bool foodServed) {
    if (foodServed && CascadeAsksFor(CascadeTarget::foodServed))
        Show({FlyIndicatorKind::foodServed, anchor, 0, std::nullopt, false});
}

void GameIndicators::MaybeRoomColorMatchedFlyIndicator(const Anchor& anchor, bool matched) {
    if (matched) Show({FlyIndicatorKind::roomColorMatched, anchor, 0, std::nullopt, GoalIs(GoalType::rooms)});
}

void GameIndicators::MaybeRoomCleanedFlyIndicator(const Anchor& anchor) {
    if (CascadeAsksFor(CascadeTarget::roomsCleaned)) Show({FlyIndicatorKind::roomCleaned, anchor, 0, std::nullopt, false});
}

}  // namespace Model::Game
