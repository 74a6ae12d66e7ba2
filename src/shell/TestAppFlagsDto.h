#pragma once
// Switches an automated test run may force on, from its test description.

#include <optional>

namespace Core::AppLifetime {

struct TestAppFlagsDto {
    std::optional<bool> tutorialAutoStart;
    std::optional<bool> hideAdsButtons;
    std::optional<bool> disableUpgradePopupAutoOpening;
    std::optional<bool> disableDailyBonusPopupAutoOpening;
    std::optional<bool> disableLevelStart;
    std::optional<bool> disableAchievementNotifications;
    std::optional<bool> disableAdvReelPopupAutoOpening;
};

}  // namespace Core::AppLifetime
