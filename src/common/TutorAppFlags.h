#pragma once
// The switches a running lesson sets to bend the rest of the game: the level's timer
// and input, the level start, free boosters, the held sync and the like. The app
// flags, the level road, the screens and the popups read them; every lesson start,
// stop and finish resets them (SetDefaultFlags).

#include <functional>
#include <optional>
#include <set>

#include "common/PlayerItemId.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Core::AppModule::Tutorial {

class TutorAppFlags {
public:
    // What the switches reach beyond themselves; the tutorial module installs them.
    struct Hooks {
        std::function<bool()> holdSync;         // the player record's holdSync; false without one
        std::function<void(bool)> setHoldSync;  // Player::SetHoldSyncFlag
        std::function<void()> clearInputGating;  // Interacts::Clear
        std::function<void(Model::Players::PlayerItemId)> tutorialItemAdded;  // TutorialItemAddedEvent
    };

    bool hideAdsButtons = false;
    bool disableEntitiesProduce = false;
    bool disableTokensFlip = false;
    // The hotel upgrades popup shows no recommended mark.
    bool disableUpgradeRecommendation = false;
    bool disableUpgradePopupAutoOpening = false;
    bool disableAdvReelPopupAutoOpening = false;
    bool disableDailyBonusPopupAutoOpening = false;  // not reset
    bool disableLevelStart = false;
    bool disableGameTimer = false;
    std::optional<float> timingsSleepInCapsule;  // seconds; not reset
    bool disableExitAfterWin = false;
    bool disableFadingBlackScreen = false;
    Platform::ReactiveProperty<bool> disableGameInput{false};
    Platform::ReactiveProperty<bool> disableUiBtnInput{false};
    // The hotel view's HUD slides away while a lesson points at the floor it would cover.
    Platform::ReactiveProperty<bool> hideHotelViewHud{false};
    // The boosters the lesson grants for its level: the pre-level popup spends none of them.
    std::set<Model::Players::PlayerItemId> tutorialBoosters;
    // The hotel upgrades popup closes once a delivered upgrade was shown in it.
    bool hideUpgradesPopupAfterDelivery = false;
    // The lesson pays the second chance: buying it counts no used second chance.
    bool freeSecondChanceAvailable = false;
    bool introducingUpgradesAnimationRunning = false;

    Hooks hooks;

    // The reset of every lesson start, stop and finish; the daily bonus switch and the
    // capsule sleep keep their values. Ends with the input gating cleared.
    void SetDefaultFlags();
    void SetDefaultTutorialFlags() { SetDefaultFlags(); }
    void AddTutorialBooster(Model::Players::PlayerItemId itemId);
    void DisableLevelStart() { disableLevelStart = true; }
    void SetGameInputState(bool isEnabled) { disableGameInput.SetValueAndForceNotify(!isEnabled); }
    void SetUiBtnInputState(bool isEnabled) { disableUiBtnInput.SetValueAndForceNotify(!isEnabled); }
    void SetGameTimerState(bool isEnabled) { disableGameTimer = !isEnabled; }
    // The player record's holdSync: while set, saves neither write nor sync.
    bool disableSync() const { return hooks.holdSync && hooks.holdSync(); }
    void setDisableSync(bool value) {
        if (hooks.setHoldSync) hooks.setHoldSync(value);
    }
};

}  // namespace Core::AppModule::Tutorial
