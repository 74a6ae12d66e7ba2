/*
 * Builds the set of functions through which the cascade controller acts on the game. Changes of
 * the player's cascade, the popup bookkeeping and the slot rewards become commands that share one
 * run helper, while the popup click goes straight to the statistics. The functions keep the app
 * proxy, not the app, and look the app up at each call.
 */
#include "progress/commands/happenings/CascadeGameCommands.h"

#include <string>

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CascadeCommands.h"
#include "progress/commands/happenings/HappeningCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"

namespace Core::Commands::Happenings {
namespace {

using Core::AppModule::Happenings::Cascade::CascadeGame;
using Core::AppModule::Happenings::Cascade::CascadeReward;
using Ah = Model::Happenings::ActiveHappening;

// Throws when the proxy, the app or its command module is absent, so a change of progress is never
// dropped silently.
Core::App& AppOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) {
    Core::App* app = proxy ? proxy->app() : nullptr;
    if (!app || !app->commands) throw Core::Utils::NullReferenceError("The command module is not set");
    return *app;
}

}  // namespace

CascadeGame MakeCascadeGame(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy) {
    CascadeGame game;
    // The proxy is captured by value, which keeps it alive as long as any of the functions. Taking
    // an rvalue lets callers pass a temporary command, which lives until the call returns.
    auto run = [appProxy](Command&& command) { AppOf(appProxy).commands->ExecuteOrFail(command); };
    game.addReward = [run](const Ah& ah, const CascadeReward& reward) { run(AddCascadeRewardCommand(ah, reward)); };
    game.clearRewards = [run](const Ah& ah) { run(ClearCascadeRewardsCommand(ah)); };
    game.setCurrentSlotId = [run](const Ah& ah, int32_t slot) { run(SetCascadeCurrentSlotId(ah, slot)); };
    game.setLastCollectedTargetCount = [run](const Ah& ah, std::optional<int32_t> count) {
        run(SetCascadeLastCollectedTargetCountCommand(ah, count));
    };
    game.setLastSavedTargetCount = [run](const Ah& ah, int32_t count) {
        run(SetCascadeLastSavedTargetCountCommand(ah, count));
    };
    game.setStartPopupShownDate = [run](const Ah& ah, Core::Utils::DateTimeOffset shown) {
        run(SetCascadeStartPopupLastShownDateCommand(ah, shown));
    };
    // Two commands in a row: the time first, then the popup state. An exception from the first
    // leaves the state unstored.
    game.popupShown = [run](int32_t happeningId, int32_t state) {
        run(HappeningPopupShownCommand(happeningId, Core::Utils::ServerTime::GetUtcNow()));
        run(HappeningPopupStoreLastPopupStateCommand(happeningId, state));
    };
    // The reward's id travels as text, so the grant can be told apart from those of other slots.
    game.grantSlotReward = [run](const CascadeReward& reward) {
        run(Core::Commands::Main::RewardCommand(Core::Commands::Main::RewardType::cascadeReward, reward.rewards,
                                                std::nullopt, std::to_string(reward.id)));
    };
    game.mainPopupClick = [appProxy](bool automatic) {
        // AppOf is not used here because it throws: without an app or statistics only the click is
        // lost.
        Core::App* app = appProxy ? appProxy->app() : nullptr;
        if (!app || !app->stats) return;
        using Core::Managers::Analytics::ButtonId;
        app->stats->OnClick(automatic ? ButtonId::cascadeAutoOpen : ButtonId::cascadeUserOpen, std::nullopt, 1);
    };
    return game;
}

}  // namespace Core::Commands::Happenings
