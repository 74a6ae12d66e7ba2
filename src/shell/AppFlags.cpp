/*
 * Combines the tutorial's switches with the overrides of a test run and keeps the HUD's visibility
 * up to date. The switches are worked out at each call, while visibility is pushed through three
 * subscriptions made in the constructor.
 */
#include "shell/AppFlags.h"

namespace Core::AppModule {
namespace {

// A false or absent override forces nothing, so a test run can switch a flag on but not off:
// override false with the tutorial's true still gives true.
bool Forced(const std::optional<Core::AppLifetime::TestAppFlagsDto>& overrides,
            std::optional<bool> Core::AppLifetime::TestAppFlagsDto::*member) {
    return overrides && ((*overrides).*member).value_or(false);
}

}  // namespace

// The parameter hides the member of the same name and is empty after the move, hence this-> in the
// body.
AppFlags::AppFlags(std::shared_ptr<Tutorial::TutorAppFlags> tutorAppFlags)
    : tutorAppFlags(tutorAppFlags ? std::move(tutorAppFlags) : std::make_shared<Tutorial::TutorAppFlags>()) {
    // Ignores the value it is handed, because the result depends on all three sources and each has
    // to be read afresh.
    auto update = [this](bool) {
        visible.SetValue(uiVisibleForTaskManager.Value() && uiVisibleForUpgradeAnim.Value() &&
                         !this->tutorAppFlags->hideHotelViewHud.Value());
    };
    taskManagerWatch = uiVisibleForTaskManager.Subscribe(update);
    upgradeAnimWatch = uiVisibleForUpgradeAnim.Subscribe(update);
    lessonWatch = this->tutorAppFlags->hideHotelViewHud.Subscribe(update);
}

bool AppFlags::hideAdsButtons() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::hideAdsButtons) ||
           tutorAppFlags->hideAdsButtons;
}

bool AppFlags::disableUpgradePopupAutoOpening() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::disableUpgradePopupAutoOpening) ||
           tutorAppFlags->disableUpgradePopupAutoOpening;
}

bool AppFlags::disableDailyBonusPopupAutoOpening() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::disableDailyBonusPopupAutoOpening) ||
           tutorAppFlags->disableDailyBonusPopupAutoOpening;
}

bool AppFlags::disableLevelStart() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::disableLevelStart) ||
           tutorAppFlags->disableLevelStart;
}

bool AppFlags::disableAchievementNotifications() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::disableAchievementNotifications);
}

bool AppFlags::disableAdvReelPopupAutoOpening() const {
    return Forced(flagsTestOverrides, &Core::AppLifetime::TestAppFlagsDto::disableAdvReelPopupAutoOpening) ||
           tutorAppFlags->disableAdvReelPopupAutoOpening;
}

}  // namespace Core::AppModule
