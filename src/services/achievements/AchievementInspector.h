#pragma once
// Sends the player from the achievement book to where an achievement progresses:
// the hotel upgrades popup for upgrade achievements, the start-level popup for the
// others, in a hotel where the achievement's current stage counts.

#include <cstdint>
#include <memory>
#include <optional>

#include "common/AchievementId.h"
#include "common/UpgradeId.h"
#include "platform/async/Task.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::AchievementModule {

class AchievementNavigation;

class AchievementInspector {
public:
    AchievementInspector(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                         std::shared_ptr<AchievementNavigation> navigation)
        : appProxy(std::move(appProxy)), navigation(std::move(navigation)) {}

    struct Route {
        enum class Kind { upgrades, startLevel };
        Kind kind = Kind::startLevel;
        int32_t hotelId = 0;
        std::optional<Model::Director::Upgrades::UpgradeId> upgradeId;  // upgrades only
        bool operator==(const Route&) const = default;
    };
    // Where the achievement's current stage leads: the current hotel, clamped into a
    // restricted stage's hotels; the route by the handler of its type.
    Route ChooseRoute(Model::AchievementsModel::AchievementId achievementId) const;

    // Starts the navigation and returns at once; nobody awaits the rest, and a
    // failure on the way leaves the player where it happened.
    void Inspect(Model::AchievementsModel::AchievementId achievementId);

    // Once no UI task shows, switch to the hotel, then open the popup.
    Platform::Task<void> OpenUpgradesPopup(int32_t hotelId, std::optional<Model::Director::Upgrades::UpgradeId> upgradeId);
    Platform::Task<void> OpenStartLevelPopup(int32_t hotelId);

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<AchievementNavigation> navigation;
};

}  // namespace Core::AppModule::AchievementModule
