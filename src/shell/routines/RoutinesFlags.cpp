/*
 * Sets, for each run of the routine chain, which popups may open by themselves, from the reason
 * for the run and the player's hotel and balance. Each context assigns only the flags it lists, so
 * the others keep what an earlier run or a routine left in them. The upgrades popup needs the
 * level condition and an affordable recommended upgrade in every context that can allow it.
 */
#include "shell/routines/RoutinesFlags.h"

#include "common/Constants.h"
#include "data/player/hotels/PlayerHotel.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::AppModule::Routines {
namespace {

bool UpgradesPopupLevelReached(const PlayerShortcuts& shortcuts) {
    return shortcuts.levelCond() >= Core::Constants::upgradesPopupAutoOpeningLevelCond;
}

bool RecommendedUpgradeAffordable(const PlayerShortcuts& shortcuts) {
    return shortcuts.playerHotel().CanBuyRecommendedUpgrade(shortcuts.hotelCoinAmount(), shortcuts.gemAmount());
}

// After these levels of the first hotel the game shows other things than the shop.
bool QuietLevelOfFirstHotelJustWon(const PlayerShortcuts& shortcuts) {
    const auto& hotel = shortcuts.playerHotel();
    // With hotel.level at 8 the set is asked for 7, the level behind the player; other hotels
    // never count as quiet.
    return hotel.id == 1 && Core::Constants::noUpgradesPopupHotel1Levels().contains(hotel.level - 1);
}

}  // namespace

void RoutinesFlags::UpdateContext(const PlayerShortcuts& shortcuts, const AbTest::AbTestModule* abTest,
                                  AppRoutinesContext context) {
    (void)abTest;
    switch (context) {
        case AppRoutinesContext::appStarted:
        case AppRoutinesContext::playerSwitchHotel:
            // Only with something to buy: a start with too few coins opens no shop.
            openUpgradesPopup = UpgradesPopupLevelReached(shortcuts) && !shortcuts.playerHotel().IsFullyUpgraded() &&
                                RecommendedUpgradeAffordable(shortcuts);
            break;
        case AppRoutinesContext::achievementInspectPressed:
            openUpgradesPopup = false;
            canTryOpenRateUsPopup = false;
            canTryRequestNotificationAuthorization = false;
            break;
        case AppRoutinesContext::levelWin:
        case AppRoutinesContext::admExit:
            openUpgradesPopup = UpgradesPopupLevelReached(shortcuts) && RecommendedUpgradeAffordable(shortcuts) &&
                                !QuietLevelOfFirstHotelJustWon(shortcuts);
            canTryOpenRateUsPopup = true;
            canTryRequestNotificationAuthorization = true;
            break;
        case AppRoutinesContext::levelLose:
            // A lost level leaves out the quiet-level test, which is about levels just won, and
            // shuts off both requests that a win allows.
            openUpgradesPopup = UpgradesPopupLevelReached(shortcuts) && RecommendedUpgradeAffordable(shortcuts);
            canTryOpenRateUsPopup = false;
            canTryRequestNotificationAuthorization = false;
            break;
        case AppRoutinesContext::periodicallyUpdate:
            // A periodic run leaves the three permissions as they stand, so one not yet used up
            // stays open; the lesson mark below is still cleared.
            break;
    }
    triedStartTutorialFromNonPeriodicalUpdate = false;
}

}  // namespace Core::AppModule::Routines
