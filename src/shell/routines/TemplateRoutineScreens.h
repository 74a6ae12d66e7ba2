#pragma once
// The routines' screens as the player sees them: each screen that is in the game is
// made from its template and answers when the player has done with it; the hotel
// view's chapter bar and play button play their animations. A screen the game does not
// draw yet is answered by the headless screens (claimed at once), so the chain never
// waits on a missing view. The factories of the screens that live in other folders are
// given at install (see InstallAppRoutines).

#include <functional>
#include <memory>

#include "shell/routines/HeadlessRoutineScreens.h"

namespace Core::AppModule::Routines {

// Each made for the running app.
struct RoutineScreenFactories {
    std::function<Core::UI::UITaskPtr(Core::App&, GiftScreenRequest)> giftScreen;
    std::function<Core::UI::UITaskPtr(Core::App&)> upgradesPopup;
    std::function<Core::UI::UITaskPtr(Core::App&, std::vector<Model::GameData::Upgrade>)> upgradeReadyPopup;
    std::function<Core::UI::UITaskPtr(Core::App&, std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand>,
                                      int32_t, bool)>
        dailyBonusPopup;
    std::function<Core::UI::UITaskPtr(Core::App&, Model::AchievementsModel::AchievementId, int32_t, float)>
        achievementNotification;
};

class TemplateRoutineScreens final : public RoutineScreens {
public:
    TemplateRoutineScreens(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, RoutineScreenFactories factories);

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
    void ShowFadingCover() override;
    void HideFadingCover() override;

    // The screens answered without a view, in the headless screens' journal.
    const std::vector<std::string>& unshownJournal() const { return fallback.journal; }

private:
    Core::App* app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    RoutineScreenFactories factories;
    HeadlessRoutineScreens fallback;
};

}  // namespace Core::AppModule::Routines
