#pragma once
// Starts the game, in a fixed order: the static initialisation (the loading
// screen, the constants, the design tables), the app scope with every module under
// the root scope, the player loaded through the sync manager and made ready, the
// hotel's scene, then the game start, which builds the hotel view and hides the
// loading screen. Each step logs its line ("StaticInit started", "App created",
// "Player loaded", "Hotel loaded", "StartGame").
//
// A step that throws is logged as an error and stops the start-up; the handler
// hides the loading screen and opens the error popup, whose button tries the
// player's load and the rest again (the player-load failures themselves go to the
// connection-error popup of the player loader and never get here).
//
// The game start makes the main controller (the app scope's "Main"), hands it to the
// main proxy and starts the app on the loaded hotel; a failure of that start goes to
// the same handler.

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "progress/sync/SyncLoadRecords.h"

namespace Core {
class App;
class Main;
}
namespace Core::Utils {
class Log;
}
namespace Platform {
class LifetimeScope;
}

namespace Core::AppLifetime {

class PlayerLoader;
struct StartTestDto;

enum class AppLoaderMode { normal, tests };

class AppLoader {
public:
    struct Hooks {
        // Loads and shows the hotel's scene, and the start-up waits for it; by default
        // the hotel scene loader loads it.
        std::function<Platform::Task<void>(Core::App& app, int32_t hotelId)> loadHotel;
        // The main controller has started the app: the hotel view is built.
        std::function<void(Core::App& app, Core::Main& main)> gameStarted;
        // The app scope and its modules are made; nothing of the player is loaded yet.
        std::function<void(Core::App& app)> appCreated;
        // The player and the hotel are loaded; the main controller starts the app next.
        std::function<void(Core::App& app)> playerLoaded;
        // The player is loaded and its furthest hotel chosen to load; the hook may move
        // the player on and choose the hotel that loads instead.
        std::function<void(Core::App& app, int32_t& hotelId)> playerReady;
        // The process-wide single instances were reset as the normal start began: the
        // run's own switches are set again here.
        std::function<void()> singletonsReset;
        // Before the app is made: the base address of the server it plays against once
        // that is known (empty: none), nothing while it is not yet (the loading screen's
        // frames go on meanwhile). Without the hook, the address the loader was made with.
        std::function<std::optional<std::string>()> serverChosen;
    };

    // How long the loading screen stays before the game start.
    static constexpr float startGameDelaySeconds = 0.01f;
    static constexpr float adminStartGameDelaySeconds = 3.0f;

    AppLoader(std::shared_ptr<Platform::LifetimeScope> rootLifetimeScope, std::string serverBaseUrl, Hooks hooks);
    ~AppLoader();
    AppLoader(const AppLoader&) = delete;
    AppLoader& operator=(const AppLoader&) = delete;

    static const Core::Utils::Log& log();
    // The process start: no loader has started.
    static void RunOnStart();
    static bool appStarted() { return appStarted_; }
    static AppLoaderMode mode() { return mode_; }

    // The normal start, not awaited: the process-wide single instances start afresh.
    // A second loader in a process where one has started does nothing.
    void Start();

    // The progress flags the loading screen reads.
    bool playerLoaded = false;
    bool happeningsLoaded = false;

    std::shared_ptr<Core::App> app;
    std::shared_ptr<Platform::LifetimeScope> appScope;
    // Set once the main controller has started the app.
    bool gameStarted() const { return gameStarted_; }
    // The first error that stopped the start-up, when one did.
    const std::optional<std::string>& failure() const { return failure_; }

    // Disposes the app scope and its modules (the end of the run).
    void EndApp();

    // The automated test runs' start (shell/automation/; the game's own start calls none
    // of it). A loader in the tests mode: its automation start has begun.
    static std::unique_ptr<AppLoader> CreateForTests(std::shared_ptr<Platform::LifetimeScope> rootLifetimeScope,
                                                     std::string serverBaseUrl, Hooks hooks);
    // Ends once the static initialisation has run (at once when the app has started before).
    const std::shared_ptr<Platform::Task<void>>& automationStart() const { return automationStart_; }
    // Creates the app with the run's player, switches and language, then loads the
    // player (the given one in place of the server's answer) and starts the game;
    // uploads only with allowSync. An error is logged with its text and thrown on.
    std::shared_ptr<Core::App> StartTest(const StartTestDto& dto, bool allowSync);
    // Disposes the app scope and its modules.
    void EndTest();
    // The app of the first live loader that has one, else null.
    static Core::App* GetAppForTests();

private:
    Platform::Task<void> RunNormalStart();
    Platform::Task<void> StaticInit();
    void CreateApp();
    void LoadPlayerAndStartGame(std::optional<Core::Managers::InitUserTaskResult> overrideServerResult);
    Platform::Task<void> OnPlayerReady();
    Platform::Task<void> LoadHotelAndStartGame();
    void Retry();
    void PrepareHotel();
    void StartGame();
    Platform::Task<void> StartApp(std::shared_ptr<Core::Main> main);
    void OnStartError(const std::exception_ptr& error);
    Platform::Task<void> RunAutomationStart();

    static inline bool appStarted_ = false;
    // The live loaders, oldest first.
    static inline std::vector<AppLoader*> loaders_;
    static inline AppLoaderMode mode_ = AppLoaderMode::normal;

    std::shared_ptr<Platform::LifetimeScope> rootLifetimeScope;
    std::string serverBaseUrl;
    Hooks hooks;
    std::shared_ptr<PlayerLoader> playerLoader;
    std::shared_ptr<Platform::Task<void>> automationStart_;
    std::optional<std::string> failure_;
    int32_t hotelId = 1;
    bool gameStarted_ = false;
    // The step under way, where a retry goes on after a failure.
    enum class StartStep { staticInit, createApp, loadPlayer, loadHotel, startGame, startApp };
    StartStep step = StartStep::staticInit;
    std::shared_ptr<Core::Main> startedMain;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // When each step ended, for the start-up's time line.
    using Clock = std::chrono::steady_clock;
    Clock::time_point startedAt, tablesAt, appAt, playerAt, hotelAt;
};

}  // namespace Core::AppLifetime
