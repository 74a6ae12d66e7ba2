#pragma once
// The inspector's places as the game has them: the main controller's UI task queue
// and hotel switch, its start-level popup, and the popup opener's hotel upgrades
// popup, with the asked-for upgrade selected there.

#include <memory>
#include <optional>

#include "services/achievements/AchievementNavigation.h"

namespace Core {
class Main;
}
namespace Core::AppLifetime {
class AppProxy;
}

namespace View::Popups::AchievementBook {

class AchievementBookNavigation final : public Core::AppModule::AchievementModule::AchievementNavigation {
public:
    explicit AchievementBookNavigation(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy);

    bool HasActiveUiTask() const override;
    Platform::Task<void> SwitchHotelForInspect(int32_t hotelId) override;
    void OpenUpgradesPopup(std::optional<Model::Director::Upgrades::UpgradeId> selected) override;
    void ShowStartLevelPopupForAchievements() override;

private:
    Core::Main& main() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace View::Popups::AchievementBook
