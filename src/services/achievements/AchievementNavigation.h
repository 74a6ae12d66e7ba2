#pragma once
// The places the achievement inspector sends the player to, as the main scene
// controller and the popup opener provide them.

#include <optional>

#include "common/UpgradeId.h"
#include "platform/async/Task.h"

namespace Core::AppModule::AchievementModule {

class AchievementNavigation {
public:
    virtual ~AchievementNavigation() = default;

    // Some UI task of the main controller's queue is showing.
    virtual bool HasActiveUiTask() const = 0;
    // Loads that hotel's scene (also the current one) for an inspection; done once
    // the hotel is set up.
    virtual Platform::Task<void> SwitchHotelForInspect(int32_t hotelId) = 0;
    // The hotel upgrades popup, with that upgrade selected when it lists it.
    virtual void OpenUpgradesPopup(std::optional<Model::Director::Upgrades::UpgradeId> selected) = 0;
    // The start-level popup of the current level, queued with the cause
    // "achievements", no cancel action, not as an after-loss popup.
    virtual void ShowStartLevelPopupForAchievements() = 0;
};

}  // namespace Core::AppModule::AchievementModule
