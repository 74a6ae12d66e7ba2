#pragma once
// The switches a running lesson sets to hold parts of the game back; the app
// flags and the screens read them.

#include <set>

#include "common/PlayerItemId.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Core::AppModule::Tutorial {

class TutorAppFlags {
public:
    bool hideAdsButtons = false;
    bool disableUpgradePopupAutoOpening = false;
    bool disableAdvReelPopupAutoOpening = false;
    bool disableDailyBonusPopupAutoOpening = false;
    bool disableLevelStart = false;
    bool disableExitAfterWin = false;
    bool disableTokensFlip = false;
    bool disableFadingBlackScreen = false;
    bool introducingUpgradesAnimationRunning = false;
    // The hotel upgrades popup shows no recommended mark.
    bool disableUpgradeRecommendation = false;
    // The hotel upgrades popup closes once a delivered upgrade was shown in it.
    bool hideUpgradesPopupAfterDelivery = false;
    // The lesson pays the second chance: buying it counts no used second chance.
    bool freeSecondChanceAvailable = false;
    // The boosters the lesson grants for its level: the pre-level popup spends none of them.
    std::set<Model::Players::PlayerItemId> tutorialBoosters;
    Platform::ReactiveProperty<bool> disableGameInput{false};
    Platform::ReactiveProperty<bool> disableUiBtnInput{false};
};

}  // namespace Core::AppModule::Tutorial
