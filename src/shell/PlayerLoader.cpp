/*
 * Runs the initial load as a detached coroutine and sends its result down one of two paths. A
 * failure is logged and offers a retry, which enters RunInitLoadPlayer again with the callback and
 * override stored by LoadPlayer. A success either stops at a demanded update or stores the player,
 * passes the answer on to the other services and calls the player-loaded callback. The loader must
 * be owned by a shared_ptr, because the coroutine and the retry callback both take
 * shared_from_this.
 */
#include "shell/PlayerLoader.h"

#include "common/App.h"
#include "common/PlayerProxy.h"
#include "common/Reward.h"
#include "common/RewardType.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/log/Log.h"
#include "platform/async/OperationCanceledError.h"
#include "shell/AdmModule.h"
#include "progress/sync/SyncProgressManager.h"
#include "services/analytics/SdkManager.h"
#include "services/analytics/StatsModule.h"
#include "ui/popups/AppUpdatePopup.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace Core::AppLifetime {
namespace {

// The waits of a load end as cancelled only when the run ends (the frame loop's reset).
bool EndedWithTheRun(const Core::Managers::InitialLoadError& error) {
    // The error carries only text, so the cancellation is recognised by its message at the end,
    // whatever was put in front of it. The size test comes first to keep the subtraction from
    // wrapping: a 30-character message and a 10-character ending are compared from position 20.
    const std::string canceled = Platform::OperationCanceledError().what();
    return error.message.size() >= canceled.size() &&
           error.message.compare(error.message.size() - canceled.size(), canceled.size(), canceled) == 0;
}

View::Popups::UpdateNotice NoticeOf(const Core::Managers::Network::InitUpdatePopupDto& dto) {
    return View::Popups::UpdateNotice{dto.localizedText, dto.blockApp};
}

}  // namespace

PlayerLoader::PlayerLoader(std::shared_ptr<PlayerProxy> playerProxy, std::shared_ptr<Core::App> app)
    : playerProxy(std::move(playerProxy)), app(std::move(app)) {}

const Core::Utils::Log& PlayerLoader::log() {
    static const Core::Utils::Log logger("PlayerLoader");
    return logger;
}

void PlayerLoader::LoadPlayer(std::function<void()> onLoaded,
                              std::optional<Core::Managers::InitUserTaskResult> overrideResult) {
    onPlayerLoaded = std::move(onLoaded);
    overrideServerResult = std::move(overrideResult);
    RunInitLoadPlayer();
}

// The caller gets control back without the result; it arrives later through OnLoaded or
// OnLoadingError.
void PlayerLoader::RunInitLoadPlayer() { HandleInitLoadPlayer().Forget(); }

Platform::Task<void> PlayerLoader::HandleInitLoadPlayer() {
    auto self = shared_from_this();  // the popup's retry may be all that holds the loader
    // Counted before the manager is looked up, so an attempt that fails for want of a manager
    // counts too.
    ++attempts_;
    auto manager = Core::Managers::SyncProgressManager::instance();
    if (!manager) {
        // The false marks this as no network error, so it is logged as an error, yet the player
        // still gets the retry popup.
        OnLoadingError({false, "the sync manager is not initialized"});
        co_return;
    }
    const auto outcome = co_await manager->InitialLoadPlayer(overrideServerResult);
    if (outcome.isLeft) OnLoadingError(outcome.left);
    else OnLoaded(outcome.right);
}

void PlayerLoader::OnLoadingError(const Core::Managers::InitialLoadError& error) {
    // Tested before anything else so that the end of the run opens no popup and logs no failure.
    if (EndedWithTheRun(error)) {
        log().info("The player's load ended with the run");
        return;
    }
    const std::string line = "Cannot initialize Player: " + error.message;
    if (error.isNetworkError) log().warn(line);
    else log().error(line);
    // The copy held by the popup's callback keeps the loader alive after this coroutine has
    // finished.
    auto self = shared_from_this();
    View::Popups::ConnectionErrorPopup::Show([self] { self->RunInitLoadPlayer(); });
}

void PlayerLoader::OnLoaded(const Core::Managers::InitialLoadResult& result) {
    if (result.data.forceUpdateClient()) {
        // The player is not stored: the game goes no further than this popup.
        log().warn("The game server demands an update before play");
        // Without a callback nothing is subscribed to the popup's end, so closing it does not
        // continue the start-up.
        ShowAppUpdatePopup(result.data, nullptr);
        return;
    }
    InitAppAndNextState(result);
}

void PlayerLoader::InitAppAndNextState(const Core::Managers::InitialLoadResult& result) {
    // The social login's connect button only where the game server allows it.
    Core::Managers::Platform::showFacebookConnect = Core::Managers::Platform::showFacebookConnect && result.data.showFbConnect;
    // The player is stored before the steps below and before the player-loaded callback, which can
    // therefore rely on it.
    playerProxy->SetPlayer(result.player);
    if (app && app->adm) app->adm->InitWithoutFile(result.data.developerTools);
    Core::Managers::Sdk::SdkManager::OnPlayerLoaded(result.firstStart);
    if (auto manager = Core::Managers::SyncProgressManager::instance())
        manager->ProcessResponsePayload(result.data.responsePayloadDto);
    // The callback runs on one branch only, either after the notice closes or right here, and an
    // empty callback is accepted on both.
    if (result.data.updatePopup) ShowAppUpdatePopup(result.data, onPlayerLoaded);
    else if (onPlayerLoaded) onPlayerLoaded();
    if (result.firstStart) ReportStartingItems();
}

// A new player's items, reported once as the reward they started with.
void PlayerLoader::ReportStartingItems() {
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player || !app->stats) return;
    std::vector<Model::Rewards::Reward> rewards;
    for (const auto& [item, amount] : player->items.StatAmounts()) rewards.emplace_back(item, amount);
    app->stats->OnReward(rewards, Core::Commands::Main::RewardType::startingItems, std::nullopt, std::nullopt);
}

void PlayerLoader::ShowAppUpdatePopup(const Core::Managers::InitLoadData& data, std::function<void()> onClosed) {
    auto& popup = View::Popups::AppUpdatePopup::Create();
    // The update notice must be present in the data, since it is dereferenced here.
    popup.Init(NoticeOf(*data.updatePopup));
    if (onClosed) {
        // The subscription is kept in a member so that it outlasts this call, and it is made
        // before StartTask so that the end of the popup cannot be missed.
        updatePopupClosed = popup.onFinish().Subscribe([onClosed] { onClosed(); });
    }
    popup.StartTask();
}

}  // namespace Core::AppLifetime
