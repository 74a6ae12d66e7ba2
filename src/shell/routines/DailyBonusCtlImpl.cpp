/*
 * Opens the daily-bonus popup when a bonus can be collected, and ends quietly, with nothing
 * queued, when a check fails. The checks cover the app and its parts, the flag that turns the
 * automatic popup off, the hotel level and the player's own bonus data.
 */
#include "shell/routines/DailyBonusCtlImpl.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/engine/Interacts.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "shell/AppFlags.h"
#include "shell/routines/RoutineScreens.h"
#include "shell/routines/RoutineTasks.h"

namespace Core::AppModule::Routines {

bool DailyBonusCtlImpl::isDailyBonusAvailableLevel() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Model::Players::Player* player = app ? app->player() : nullptr;
    return player && player->progress.hotels.GetMaxAvailableHotel().levelCond() >= Core::Constants::dailyBonusAvailableLevelCond;
}

Platform::Task<void> DailyBonusCtlImpl::TryGetDailyBonus() {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player() || !app->main()) co_return;
    if (app->appFlags && app->appFlags->disableDailyBonusPopupAutoOpening()) co_return;
    // One timestamp serves both the availability check and the collect command, so the command
    // carries the same second from which the day number was worked out.
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    if (!isDailyBonusAvailableLevel()) co_return;
    int32_t dayNum = 0;
    bool lastFailed = false;
    if (!app->player()->dailyBonus.IsRewardAvailable(now, dayNum, lastFailed)) co_return;
    auto collect = std::make_shared<Core::Commands::Main::DailyBonusCollectCommand>(now);
    auto popup = screens->CreateDailyBonusPopup(std::move(collect), dayNum, lastFailed);
    auto shown = EnqueueAndWait(app->main()->taskManager(), std::move(popup));
    // This stands before the wait because the wait lasts until the popup has left the queue;
    // placed after it, the context would stay as it was for all that time.
    Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
    co_await shown;
}

}  // namespace Core::AppModule::Routines
