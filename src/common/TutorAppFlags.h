#pragma once
// The switches a running lesson sets to hold parts of the game back; the app
// flags and the screens read them.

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
    Platform::ReactiveProperty<bool> disableGameInput{false};
    Platform::ReactiveProperty<bool> disableUiBtnInput{false};
};

}  // namespace Core::AppModule::Tutorial
