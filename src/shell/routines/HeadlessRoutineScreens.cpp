/*
 * Every Create method here hands a journal line and an optional follow-up to Shown, which packs
 * both into one UI task. Creating a screen therefore notes nothing by itself; the note and the
 * callbacks come when the task's action runs, so the journal follows the order of showing, not of
 * creation. The Play methods differ: they write to the journal at the call and return a task that
 * is already complete.
 */
#include "shell/routines/HeadlessRoutineScreens.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "ui/framework/tasks/SimpleUITask.h"

namespace Core::AppModule::Routines {

// The task's action keeps a bare pointer to this object, so the screens must outlive the tasks
// they create. The note goes in before the action, so entries caused by the callbacks follow their
// screen's own.
Core::UI::UITaskPtr HeadlessRoutineScreens::Shown(std::string note, std::function<void()> action) {
    return Core::UI::SimpleUITask::FromAction([this, note = std::move(note), action = std::move(action)] {
        journal.push_back(note);
        if (action) action();
    });
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateGiftScreen(GiftScreenRequest request) {
    return Shown(request.skin == GiftSkin::red ? "gift red" : "gift blue", [request] {
        // Shown comes before claimed, the order a caller sees with a real player; both callbacks
        // may be empty.
        if (request.onShown) request.onShown();
        if (request.onClaimed) request.onClaimed();
    });
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateNextHotelScreen(NextHotelScreenRequest request) {
    return Shown(fmt::format("nextHotel {0}", request.curHotelId), [request] {
        // The claim must precede the finish: PlayerProgressCtlImpl unlocks the hotel in the first
        // and moves there in the second.
        if (request.onClaim) request.onClaim();
        if (request.onFinish) request.onFinish();
    });
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateUpgradesPopup() {
    return Shown("upgrades", [this] {
        if (shopper) shopper();
    });
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateUpgradeReadyPopup(std::vector<Model::GameData::Upgrade> delivered) {
    std::string note = "upgradeReady";
    for (const auto& row : delivered) note += fmt::format(" {0} {1}", ToString(row.id), row.tier);
    return Shown(std::move(note));
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateDailyBonusPopup(
    std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect, int32_t dayNum, bool lastFailed) {
    return Shown(fmt::format("dailyBonus {0}{1}", dayNum, lastFailed ? " streak lost" : ""), [this, collect] {
        // The app is looked up when the popup runs, not when it is created. Without an app or its
        // commands only the note remains.
        Core::App* app = appProxy ? appProxy->app() : nullptr;
        if (app && app->commands) app->commands->CheckAndExecute(*collect);
    });
}

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateRateUsPopup() { return Shown("rateUs"); }

Core::UI::UITaskPtr HeadlessRoutineScreens::CreateAchievementNotification(Model::AchievementsModel::AchievementId id,
                                                                          int32_t stage, float displaySeconds) {
    return Shown(fmt::format("achievement {0} {1} {2:.2f}s", Model::AchievementsModel::ToString(id), stage, displaySeconds));
}

Platform::Task<void> HeadlessRoutineScreens::PlayChapterStep() {
    journal.push_back("chapterStep");
    return Platform::CompletedTask();
}

Platform::Task<void> HeadlessRoutineScreens::PlayChapterPostStep() {
    journal.push_back("chapterPostStep");
    return Platform::CompletedTask();
}

Platform::Task<void> HeadlessRoutineScreens::PlayStartLevelNumber() {
    journal.push_back("levelNumber");
    return Platform::CompletedTask();
}

}  // namespace Core::AppModule::Routines
