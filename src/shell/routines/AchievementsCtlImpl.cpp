/*
 * Announces finished achievement stages with banners, or collects their rewards without any,
 * depending on the mode of the achievements module. The two methods exclude each other by that
 * mode: banners need Normal, silent collection needs SilentWithRewards. Both read the player's
 * ready achievements and return quietly when the app, the player or the module is absent.
 */
#include "shell/routines/AchievementsCtlImpl.h"

#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/AchievementCommands.h"
#include "services/achievements/AchievementsModule.h"
#include "shell/AppFlags.h"
#include "shell/routines/RoutineLessons.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"

namespace Core::AppModule::Routines {

using AchievementModule::AchievementsModule;

// The tests go from missing parts to reasons for silence. With checkAll false, a pass without a
// reported change ends before the achievements are searched.
Platform::Task<void> AchievementsCtlImpl::TryShowNotifications(bool checkAll) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player() || !app->achievementModule || !app->main()) co_return;
    AchievementsModule& module = *app->achievementModule;
    if (app->appFlags && app->appFlags->disableAchievementNotifications()) co_return;
    if (module.mode != AchievementsModule::Mode::Normal) co_return;
    if (!checkAll && !module.hasChangesForNotifications) co_return;
    if (!module.isAnyRewardAvailable()) co_return;
    // Until a first achievement has been collected, banners are held back as long as lessons may
    // start by themselves.
    if (!module.isAnyAchievementCollected() && lessons->autoStartEnabled()) co_return;

    // Id and stage are copied out first, because the commands and waits below can change the
    // player's records while the loop is still running.
    struct Entry {
        Model::AchievementsModel::AchievementId id;
        int32_t stage;
    };
    std::vector<Entry> entries;
    for (auto* record : app->player()->achievements.GetReadyToCollect().ToVector()) {
        if (!record->notified) entries.push_back({record->id, record->stage});
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        Core::Commands::Main::AchievementSetNotifiedCommand notified(entries[i].id, true);
        app->commands->ExecuteOrFail(notified);
        // Three entries get 0.75, 0.75 and 2.5 seconds; a single entry is also the last and gets
        // 2.5.
        const float seconds = i + 1 == entries.size() ? lastBannerSeconds : bannerSeconds;
        co_await EnqueueAndWait(app->main()->taskManager(),
                                screens->CreateAchievementNotification(entries[i].id, entries[i].stage, seconds));
    }
    // Reached only when every banner has been awaited. An exception in the loop leaves the flag
    // set, so the next periodic pass looks again and finds just the stages not yet marked.
    module.hasChangesForNotifications = false;
}

Platform::Task<void> AchievementsCtlImpl::TryCollectAchievementsSilently() {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player() || !app->achievementModule) return Platform::CompletedTask();
    AchievementsModule& module = *app->achievementModule;
    if (module.mode != AchievementsModule::Mode::SilentWithRewards || !module.isAnyRewardAvailable()) {
        return Platform::CompletedTask();
    }
    // One at a time: each collection changes what is ready next.
    while (true) {
        auto ready = app->player()->achievements.GetReadyToCollect();
        if (!ready.MoveNext()) break;
        // A refused stage must end the loop, or the same first entry could come up again without
        // end.
        if (!module.TryCompleteStage(ready.Current()->id, false)) break;
    }
    return Platform::CompletedTask();
}

}  // namespace Core::AppModule::Routines
