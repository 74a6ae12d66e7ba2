#pragma once
// The routines' screens without a window: every screen answers at once as a player
// who takes what is offered would (gifts and rewards claimed, the daily bonus
// collected, the rate-us request closed), and the animations take no time. Each
// showing is noted in the journal ("gift red", "nextHotel 1", "upgradeReady esCoffee 2").
// The upgrades popup runs the shopper, when given, as the player's visit to the shop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/routines/RoutineScreens.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class HeadlessRoutineScreens final : public RoutineScreens {
public:
    explicit HeadlessRoutineScreens(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy)
        : appProxy(std::move(appProxy)) {}

    std::vector<std::string> journal;
    std::function<void()> shopper;

    Core::UI::UITaskPtr CreateGiftScreen(GiftScreenRequest request) override;
    Core::UI::UITaskPtr CreateNextHotelScreen(NextHotelScreenRequest request) override;
    Core::UI::UITaskPtr CreateUpgradesPopup() override;
    Core::UI::UITaskPtr CreateUpgradeReadyPopup(std::vector<Model::GameData::Upgrade> delivered) override;
    Core::UI::UITaskPtr CreateDailyBonusPopup(std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect,
                                              int32_t dayNum, bool lastFailed) override;
    Core::UI::UITaskPtr CreateRateUsPopup() override;
    Core::UI::UITaskPtr CreateAchievementNotification(Model::AchievementsModel::AchievementId id, int32_t stage,
                                                      float displaySeconds) override;

    Platform::Task<void> PlayChapterStep() override;
    Platform::Task<void> PlayChapterPostStep() override;
    Platform::Task<void> PlayStartLevelNumber() override;
    void ShowFadingCover() override { journal.push_back("cover shown"); }
    void HideFadingCover() override { journal.push_back("cover hidden"); }

private:
    Core::UI::UITaskPtr Shown(std::string note, std::function<void()> action = {});

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace Core::AppModule::Routines
