#pragma once
// The routine controllers the chain runs, one slot each. Each step returns a task that
// completes when the step, with everything it showed, has ended. The live events'
// controllers and the wardrobe offer share one slot shape until they land.

#include <optional>

#include "common/AppRoutines.h"
#include "common/UpgradeId.h"
#include "data/tables/ChapterTransition.h"
#include "platform/async/Task.h"

namespace Core::AppModule::Routines::Modules {

class AchievementsCtl {
public:
    virtual ~AchievementsCtl() = default;
    virtual Platform::Task<void> TryCollectAchievementsSilently() = 0;
    // checkAll: every ready stage; else only after the module reported a change.
    virtual Platform::Task<void> TryShowNotifications(bool checkAll) = 0;
};

class DailyBonusCtl {
public:
    virtual ~DailyBonusCtl() = default;
    virtual Platform::Task<void> TryGetDailyBonus() = 0;
    virtual bool isDailyBonusAvailableLevel() const = 0;
};

class NotificationsCtl {
public:
    virtual ~NotificationsCtl() = default;
    virtual Platform::Task<void> TryRequestAuthorization() = 0;
};

class PlayerProgressCtl {
public:
    virtual ~PlayerProgressCtl() = default;
    // None before the first UpdateTransition.
    virtual const std::optional<Model::GameData::ChapterTransition>& chapterTransition() const = 0;
    virtual void UpdateTransition() = 0;
    virtual Platform::Task<void> TryAnimateChapterProgress() = 0;
};

class RateUsCtl {
public:
    virtual ~RateUsCtl() = default;
    virtual Platform::Task<void> TryShowRateUsPopup() = 0;
};

class UpgradeReadyCtl {
public:
    virtual ~UpgradeReadyCtl() = default;
    // useTaskManager: the ready popup goes through the UI task queue, and nothing
    // happens while the queue is busy; else the popup starts at once.
    virtual Platform::Task<void> TryApplyUpgradesVisualTier(bool useTaskManager) = 0;
    // Activates every delivery whose time has come.
    virtual void UpdatePlayerUpgrades() = 0;
    // The player saw this delivery already (in the upgrades popup): no ready popup for it.
    virtual void SkipAutoDeliveryReadyPopup(Model::Director::Upgrades::UpgradeId upgradeId) = 0;
};

class UpgradesPopupCtl {
public:
    virtual ~UpgradesPopupCtl() = default;
    virtual Platform::Task<void> TryOpenUpgrades() = 0;
};

// The routine step of a live event (cascade, gold kitty, marathon, season pass), of
// the wardrobe offer and of the ad reel; those without a context ignore it.
class EventRoutineCtl {
public:
    virtual ~EventRoutineCtl() = default;
    virtual Platform::Task<void> RunRoutineUpdate(AppRoutinesContext context) = 0;
};

// The place of a controller whose subsystem is not in the game yet: it does nothing.
class IdleRoutineCtl final : public EventRoutineCtl {
public:
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext) override { return Platform::CompletedTask(); }
};

}  // namespace Core::AppModule::Routines::Modules
