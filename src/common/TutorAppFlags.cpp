/*
 * Puts the lesson switches back to their defaults and records boosters granted by a lesson,
 * reaching the rest of the game through optional hooks that are skipped when not installed.
 */
#include "common/TutorAppFlags.h"

namespace Core::AppModule::Tutorial {

void TutorAppFlags::SetDefaultFlags() {
    disableUpgradePopupAutoOpening = false;
    disableAdvReelPopupAutoOpening = false;
    hideAdsButtons = false;
    disableEntitiesProduce = false;
    disableTokensFlip = false;
    disableUpgradeRecommendation = false;
    setDisableSync(false);
    disableLevelStart = false;
    disableGameTimer = false;
    disableExitAfterWin = false;
    // Subscribers are told even if the value was already false.
    disableGameInput.SetValueAndForceNotify(false);
    disableUiBtnInput.SetValueAndForceNotify(false);
    // Here they hear of it only if the HUD was really hidden.
    if (hideHotelViewHud.Value()) hideHotelViewHud.SetValueAndForceNotify(false);
    disableFadingBlackScreen = false;
    tutorialBoosters.clear();
    hideUpgradesPopupAfterDelivery = false;
    freeSecondChanceAvailable = false;
    introducingUpgradesAnimationRunning = false;
    if (hooks.clearInputGating) hooks.clearInputGating();
}

void TutorAppFlags::AddTutorialBooster(Model::Players::PlayerItemId itemId) {
    tutorialBoosters.insert(itemId);
    // The set ignores a repeated booster, but the hook is called each time.
    if (hooks.tutorialItemAdded) hooks.tutorialItemAdded(itemId);
}

}  // namespace Core::AppModule::Tutorial
