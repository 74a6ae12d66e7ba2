/*
 * Fills a MarathonGame with callbacks that let the marathon controller change the player's
 * progress, ask about the app and talk to the game server. Changes mostly go out as commands
 * through one shared runner, while questions look up the app or the sync manager afresh on each
 * call. Callbacks that find the app or manager missing do nothing or return a fixed answer, so the
 * set can be built before either exists.
 */
#include "shell/routines/GameMarathonParts.h"

#include "common/AdmRights.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "progress/commands/happenings/HappeningCommands.h"
#include "progress/commands/happenings/MarathonCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "progress/commands/main/SetAvatarCommand.h"
#include "progress/commands/main/SocialCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "progress/sync/SyncMarathonGroupClient.h"
#include "progress/sync/SyncProgressManager.h"
#include "shell/services/SocialUserModule.h"

namespace Core::AppModule::Routines {

Happenings::Marathon::MarathonGame MakeGameMarathonParts(std::shared_ptr<Core::AppLifetime::AppProxy> proxy) {
    using namespace Core::Commands::Happenings;
    Happenings::Marathon::MarathonGame game;
    // Takes the command by reference, so each caller builds it as a local that lives just for the
    // call. Without an app or its commands module the command is dropped without a word to the
    // controller.
    auto run = [proxy](Core::Commands::Command& command) {
        Core::App* app = proxy->app();
        if (app && app->commands) app->commands->ExecuteOrFail(command);
    };
    game.finish = [run](std::shared_ptr<const Model::Happenings::HappeningMeta> meta, int32_t leagueNum, bool isKing) {
        MarathonFinishCommand command(std::move(meta), leagueNum, isKing);
        run(command);
    };
    game.personalGoalRewarded = [run](int32_t marathonId, int32_t rewarded) {
        MarathonPersonalGoalRewardedCommand command(marathonId, rewarded);
        run(command);
    };
    game.reward = [run](Core::Commands::Main::RewardType type, std::vector<Model::Rewards::Reward> rewards,
                        std::optional<int32_t> tier) {
        Core::Commands::Main::RewardCommand command(type, std::move(rewards), tier);
        run(command);
    };
    game.popupShown = [run](int32_t happeningId) {
        // The time is read when the popup is reported as shown, not when these callbacks are made.
        HappeningPopupShownCommand command(happeningId, Core::Utils::ServerTime::GetUtcNow());
        run(command);
    };
    game.storeLastPopupState = [run](int32_t happeningId, int32_t state) {
        HappeningPopupStoreLastPopupStateCommand command(happeningId, state);
        run(command);
    };
    game.setDefaultNickAndAvatar = [proxy, run] {
        Core::App* app = proxy->app();
        if (!app || !app->player()) return;
        const auto& nick = app->player()->social.nick;
        // A missing nick and an empty one are treated alike and get a generated name; a nick that
        // has text is left alone.
        if (!nick || nick->empty()) {
            Core::Commands::Main::SetSocialNickCommand command(SocialUserModule::GenerateInitialNick(), false);
            run(command);
        }
        // Runs whether or not the nick was replaced, and takes the app directly instead of going
        // through run.
        Core::Commands::Main::SetAvatarCommand::FixEmbeddedAvatarByCode(*app);
    };
    game.admFakeMarathon = [run](std::function<void()> action) {
        // The command hands its action the player, which the marathon's action does not take, so
        // the wrapper ignores it.
        Core::Commands::Adm::AdmAnyActionCommand command([action](Model::Players::Player&) { action(); });
        run(command);
    };
    game.isAdmin = [proxy] {
        const Core::App* app = proxy->app();
        return app && app->admRights && app->admRights->isAdm();
    };
    // The desktop game has no reachability of its own: a request that cannot reach the
    // server fails like any other and is tried again.
    game.isNetworkReachable = [] { return true; };
    game.canSyncUser = [] {
        auto manager = Core::Managers::SyncProgressManager::instance();
        return manager && manager->isCanSyncUser();
    };
    game.check = []() -> Platform::Task<bool> {
        auto manager = Core::Managers::SyncProgressManager::instance();
        // Without a manager there is no one to ask, so the answer is false and no check is made.
        if (!manager) co_return false;
        co_return co_await manager->Check();
    };
    game.syncToGetGroup = [proxy] {
        Core::App* app = proxy->app();
        if (app && app->player()) app->player()->SavePlayerProgress(true, true, false);
    };
    game.isInMaxAvailableHotel = [proxy] {
        const Core::App* app = proxy->app();
        // Unlike the yes-or-no checks above, this one answers true when the app or its shortcuts
        // are missing; only shortcuts that say otherwise give false.
        return !app || !app->shortcuts || app->shortcuts->isInMaxAvailableHotel();
    };
    game.maxAvailableHotelId = [proxy] {
        const Core::App* app = proxy->app();
        // The && binds tighter than the ?:, so a missing app and a missing player both give hotel
        // 1.
        return app && app->player() ? app->player()->progress.hotels.maxHotelId : 1;
    };
    // The client gets a function instead of the service, so it can look the service up through the
    // current manager; it must expect null when there is none.
    game.groupClient = std::make_shared<Core::Managers::Network::SyncMarathonGroupClient>([] {
        auto manager = Core::Managers::SyncProgressManager::instance();
        return manager ? manager->service() : nullptr;
    });
    return game;
}

}  // namespace Core::AppModule::Routines
