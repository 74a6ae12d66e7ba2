/*
 * Shows the player's daily bonus state and lets an admin rewrite it. Each button or field that
 * changes the state ends in an AdmSetDailyBonusCommand, which carries the last reward time and the
 * last day number as a pair, so a helper that changes one passes the other on as it stands. The
 * labels and buttons are drawn anew on each pass from the player's current data.
 */
#include "admin/tabs/DailyBonusCtlAdm.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "platform/gui/Gui.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmSetDailyBonusCommand.h"

namespace Core::AppModule::Routines::Modules {
namespace {

using Platform::Gui;

constexpr int64_t day = 24 * 3600;

}  // namespace

void DailyBonusCtlAdm::SetDay(int dayNum) {
    Core::Commands::Adm::AdmSetDailyBonusCommand command(app.player()->dailyBonus.lastRewardTimeOffset(), dayNum);
    app.commands->ExecuteOrFail(command);
}

// The stored time is in whole seconds and DateTimeOffset takes milliseconds, hence the factor of
// 1000. Skipping 7200 from 1,000,000 gives 992,800 s, with lastDayNum unchanged.
void DailyBonusCtlAdm::SkipSeconds(int64_t seconds) {
    const auto& bonus = app.player()->dailyBonus;
    Core::Commands::Adm::AdmSetDailyBonusCommand command(
        Core::Utils::DateTimeOffset{(bonus.lastRewardTimeSec - seconds) * 1000, 0}, bonus.lastDayNum);
    app.commands->ExecuteOrFail(command);
}

void DailyBonusCtlAdm::GuiDailyBonus() {
    const auto& bonus = app.player()->dailyBonus;
    int32_t nextDayNum = 0;
    bool lastFailed = false;
    bool available = bonus.IsRewardAvailable(Core::Utils::ServerTime::GetTimeUnixSeconds(), nextDayNum, lastFailed);
    // The level condition can only turn the answer to False; nextDayNum keeps the value filled in
    // above. Without appRoutines the bonus counts as unavailable.
    if (available) available = app.appRoutines && app.appRoutines->isDailyBonusAvailableLevel();
    Gui::Label(fmt::format("DailyBonus | Available: {0}, nextDayNum: {1}", available ? "True" : "False", nextDayNum));
    Gui::Label(fmt::format("lastDayNum: {0}, lastRewardTime: {1}", bonus.lastDayNum,
                           Core::Commands::ArgText::Of(bonus.lastRewardTimeOffset())));
    lastDayNumField.RenderField(bonus.lastDayNum, [this](int value) { SetDay(value); }, 50);
    for (int dayNum = 0; dayNum <= 5; ++dayNum) {
        Gui::SameLine();
        if (Gui::Button(fmt::format("= {0}", dayNum), 40)) SetDay(dayNum);
    }
    if (Gui::Button("Skip 1 Day", 100)) SkipSeconds(day);
    Gui::SameLine();
    if (Gui::Button("Skip 2 Days", 100)) SkipSeconds(2 * day);
    Gui::SameLine();
    if (Gui::Button("Skip 2 Hours", 100)) SkipSeconds(2 * 3600);
    Gui::SameLine();
    if (Gui::Button("Reset", 100)) {
        Core::Commands::Adm::AdmSetDailyBonusCommand command(Core::Utils::DateTimeOffset{0, 0}, 0);
        app.commands->ExecuteOrFail(command);
    }
    // The started task is not awaited, so the panel closes at once.
    if (Gui::Button("Try Get Daily Bonus", 200) && app.appRoutines) {
        app.appRoutines->TryGetDailyBonus().Forget();
        hideAdm();
    }
}

}  // namespace Core::AppModule::Routines::Modules
