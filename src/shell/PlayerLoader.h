#pragma once
// Takes the start-up from the app scope to a stored player: one initial load of
// the sync manager per attempt. A failed attempt shows the connection-error popup,
// whose retry starts the next attempt (no limit, no delay). A server that demands
// an update leaves the game on the blocking update popup; an optional update notice
// is shown first and the player-loaded callback runs when it is closed.

#include <functional>
#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "progress/sync/SyncLoadRecords.h"

namespace Core {
class App;
}
namespace Core::Utils {
class Log;
}

namespace Core::AppLifetime {

class PlayerProxy;

class PlayerLoader : public std::enable_shared_from_this<PlayerLoader> {
public:
    PlayerLoader(std::shared_ptr<PlayerProxy> playerProxy, std::shared_ptr<Core::App> app);

    static const Core::Utils::Log& log();

    std::function<void()> onPlayerLoaded;
    // A server answer to use instead of asking the server; kept for every retry.
    std::optional<Core::Managers::InitUserTaskResult> overrideServerResult;

    void LoadPlayer(std::function<void()> onLoaded, std::optional<Core::Managers::InitUserTaskResult> overrideResult);
    // One attempt, not awaited (the retry's entry).
    void RunInitLoadPlayer();

    // How many attempts have started (the retry count plus one).
    int attempts() const { return attempts_; }

private:
    Platform::Task<void> HandleInitLoadPlayer();
    void OnLoadingError(const Core::Managers::InitialLoadError& error);
    void OnLoaded(const Core::Managers::InitialLoadResult& result);
    void InitAppAndNextState(const Core::Managers::InitialLoadResult& result);
    void ReportStartingItems();
    void ShowAppUpdatePopup(const Core::Managers::InitLoadData& data, std::function<void()> onClosed);

    std::shared_ptr<PlayerProxy> playerProxy;
    std::shared_ptr<Core::App> app;
    Platform::Subscription updatePopupClosed;
    int attempts_ = 0;
};

}  // namespace Core::AppLifetime
