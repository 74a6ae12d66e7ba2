#include "shell/AppLoader.h"

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "data/player/Player.h"
#include "data/player/settings/PlayerSettings.h"
#include "data/tables/DesignTables.h"
#include "events/HappeningModuleImpl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/assets/AssetCatalogManager.h"
#include "foundation/core/Singletons.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/container/LifetimeScope.h"
#include "platform/ui/Text.h"
#include "foundation/texts/NLS.h"
#include "progress/sync/HttpClient.h"
#include "scene/HotelSceneLoader.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include "services/appupdate/AppUpdateStandIn.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"
#include "shell/AdmModule.h"
#include "shell/AppLifetimeScope.h"
#include "shell/AppServerCommands.h"
#include "shell/LoadingScreen.h"
#include "shell/services/OutsideServices.h"
#include "shell/PlayerLoader.h"
#include "shell/PlayerReady.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/ErrorPopup.h"

namespace Core::AppLifetime {
namespace {

// Three tries per request, as the game's other server calls.
constexpr int serverAttempts = 3;

}  // namespace

AppLoader::AppLoader(std::shared_ptr<Platform::LifetimeScope> rootLifetimeScope, std::string serverBaseUrl, Hooks hooks)
    : rootLifetimeScope(std::move(rootLifetimeScope)), serverBaseUrl(std::move(serverBaseUrl)), hooks(std::move(hooks)) {
    loaders_.push_back(this);
}

AppLoader::~AppLoader() {
    std::erase(loaders_, this);
    *alive = false;
    EndApp();
}

const Core::Utils::Log& AppLoader::log() {
    static const Core::Utils::Log logger("AppLoader");
    return logger;
}

void AppLoader::RunOnStart() {
    appStarted_ = false;
    mode_ = AppLoaderMode::normal;
}

void AppLoader::Start() {
    if (appStarted_) {
        log().warn("The app has started already: this loader does nothing");
        return;
    }
    startedAt = Clock::now();
    Core::Utils::Singletons::Reset();
    if (hooks.singletonsReset) hooks.singletonsReset();
    RunNormalStart().Forget();
}

Platform::Task<void> AppLoader::RunNormalStart() {
    std::exception_ptr error;
    try {
        step = StartStep::staticInit;
        co_await StaticInit();
        if (hooks.serverChosen) {
            std::optional<std::string> chosen;
            co_await Platform::WaitUntil([&] { return (chosen = hooks.serverChosen()).has_value(); });
            serverBaseUrl = std::move(*chosen);
        }
        step = StartStep::createApp;
        CreateApp();
    } catch (const Platform::OperationCanceledError&) {
        co_return;  // the run ended
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        OnStartError(error);
        co_return;
    }
    LoadPlayerAndStartGame(std::nullopt);
}

Platform::Task<void> AppLoader::StaticInit() {
    co_await Platform::NextFrame();
    log().info("StaticInit started");
    appStarted_ = true;
    // Texts of the interface name their keys; they read the current language's table.
    Platform::Text::SetLocalizer([](std::string_view key) -> std::optional<std::string> {
        const auto& texts = Core::Nls::NLS::GetDataOrFail();
        const auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });
    LoadingScreen::Show(this);
    // The texts a new player starts with are read aside while the player loads.
    Core::Nls::NLS::ReadAhead(Model::Players::SubStates::PlayerSettings::GetInitialLanguage());
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    tablesAt = Clock::now();
    Core::Managers::AssetCatalogManager::Init();
    // The store's update service, which the admin panel drives: the reference server
    // stands in for it.
    Core::Managers::AndroidUpdateManager::SetLibraryFactory([] {
        return std::make_shared<Core::Managers::AppUpdateStandIn>(Core::Constants::gameServerBaseUrl() +
                                                                  Core::Managers::AppUpdateStandIn::settingPath);
    });
}

void AppLoader::CreateApp() {
    auto service = std::make_shared<Core::Managers::Network::SyncService>(
        std::make_shared<Core::Managers::Network::HttpClient>(serverAttempts));
    service->Init(serverBaseUrl);
    auto manager = Core::Managers::SyncProgressManager::Init(service);
    appScope = rootLifetimeScope->CreateChild(&AppLifetimeScope::Install);
    app = appScope->Resolve<Core::App>();
    appScope->Resolve<AppProxy>()->SetApp(app.get());
    log().info("App created");
    StartOutsideServices(app->stats);
    appAt = Clock::now();
    if (hooks.appCreated) hooks.appCreated(*app);
    manager->SetServerCommands(appScope->Resolve<AppServerCommands>());
}

void AppLoader::LoadPlayerAndStartGame(std::optional<Core::Managers::InitUserTaskResult> overrideServerResult) {
    step = StartStep::loadPlayer;
    playerLoader = appScope->Resolve<PlayerLoader>();
    std::weak_ptr<bool> living = alive;
    playerLoader->LoadPlayer(
        [this, living] {
            if (living.expired()) return;
            try {
                appScope->Resolve<PlayerReady>()->Init([this] { OnPlayerReady().Forget(); });
            } catch (...) {
                OnStartError(std::current_exception());
            }
        },
        std::move(overrideServerResult));
}

Platform::Task<void> AppLoader::OnPlayerReady() {
    try {
        log().info("Player loaded");
        playerAt = Clock::now();
        playerLoaded = true;
        hotelId = app->player()->progress.hotels.maxHotelId;
        if (hooks.playerReady) hooks.playerReady(*app, hotelId);
        LoadingScreen::AppInited(*app);
        auto* happenings = dynamic_cast<Core::AppModule::Happenings::HappeningModuleImpl*>(app->happeningModule.get());
        if (happenings) {
            happenings->StartMetaLoader();
            happenings->RunStartTask(Platform::CompletedTask()).Forget();
        }
    } catch (...) {
        OnStartError(std::current_exception());
        co_return;
    }
    co_await LoadHotelAndStartGame();
}

Platform::Task<void> AppLoader::LoadHotelAndStartGame() {
    std::weak_ptr<bool> living = alive;
    std::exception_ptr error;
    step = StartStep::loadHotel;
    try {
        const bool waitOnLoadingScreen = mode_ != AppLoaderMode::tests && app->adm && app->adm->isAdm();
        if (hooks.loadHotel) co_await hooks.loadHotel(*app, hotelId);
        else co_await World::HotelSceneLoader::LoadHotelById(hotelId, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
        if (living.expired()) co_return;
        log().info("Hotel loaded");
        hotelAt = Clock::now();
        // The first download's attempt, however it ended.
        if (app->happeningModule) {
            auto firstAttempt = app->happeningModule->firstMetaDownloadedOrSkipped();
            co_await firstAttempt;
            if (living.expired()) co_return;
        }
        happeningsLoaded = true;
        log().info("Happenings loaded (or skipped)");
        co_await Platform::Delay(waitOnLoadingScreen ? adminStartGameDelaySeconds : startGameDelaySeconds);
        if (living.expired()) co_return;
        PrepareHotel();
        co_await Platform::NextFrame();
        if (living.expired()) co_return;
        StartGame();
    } catch (const Platform::OperationCanceledError&) {
        co_return;  // the run ended
    } catch (...) {
        error = std::current_exception();
    }
    if (error && !living.expired()) OnStartError(error);
}

// The hotel's scene is set up a frame before the start, under the loading screen, so
// that the hotel view's first frame does not do it as well as open the view. A set-up
// that fails is logged and left to the start, which does it again and stops on its error.
void AppLoader::PrepareHotel() {
    try {
        appScope->Resolve<Core::Main>()->PrepareHotel();
    } catch (const std::exception& e) {
        log().error("The hotel could not be set up ahead of the start", e);
    }
}

void AppLoader::StartGame() {
    step = StartStep::startGame;
    log().info("StartGame");
    const auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    };
    // The player's load counts from the app's creation, the frames between the steps in their own.
    log().info(fmt::format("Start-up took {0} ms: tables {1} ms, app {2} ms, player {3} ms, hotel {4} ms, "
                           "start delay {5} ms",
                           ms(startedAt, Clock::now()), ms(startedAt, tablesAt), ms(tablesAt, appAt),
                           ms(appAt, playerAt), ms(playerAt, hotelAt), ms(hotelAt, Clock::now())));
    try {
        startedMain = appScope->Resolve<Core::Main>();
        appScope->Resolve<MainProxy>()->SetMain(startedMain.get());
    } catch (...) {
        startedMain.reset();
        OnStartError(std::current_exception());
        return;
    }
    if (hooks.playerLoaded) hooks.playerLoaded(*app);
    StartApp(startedMain).Forget();
}

// Awaited here, unlike the loader's own steps: a hotel that cannot be set up reaches
// the start-up's handler instead of leaving the loading screen up.
Platform::Task<void> AppLoader::StartApp(std::shared_ptr<Core::Main> main) {
    std::weak_ptr<bool> living = alive;
    std::exception_ptr error;
    step = StartStep::startApp;
    try {
        const Clock::time_point startAt = Clock::now();
        co_await main->StartApp([] { LoadingScreen::Hide(); });
        if (living.expired()) co_return;
        gameStarted_ = true;
        log().info(fmt::format("The hotel view is up: the app's start took {0} ms",
                               std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startAt).count()));
        if (hooks.gameStarted) hooks.gameStarted(*app, *main);
    } catch (const Platform::OperationCanceledError&) {
        co_return;  // the run ended
    } catch (...) {
        error = std::current_exception();
    }
    if (error && !living.expired()) OnStartError(error);
}

// The start-up stopped: the player is told and the screen is free again.
void AppLoader::OnStartError(const std::exception_ptr& error) {
    const std::string text = Core::Utils::ExceptionText(error);
    log().error("The start-up stopped: " + text);
    if (!failure_) failure_ = text;
    LoadingScreen::Hide();
    std::weak_ptr<bool> living = alive;
    try {
        View::Popups::ErrorPopup::Open([this, living] {
            if (!living.expired()) Retry();
        });
    } catch (const std::exception& e) {
        log().error("The error popup cannot open", e);
    }
}

// Goes on from the step that failed; what ran before it is not run again (the player is
// not loaded twice, the main controller not announced twice).
void AppLoader::Retry() {
    log().info(fmt::format("Retry of the start-up from {0}", static_cast<int>(step)));
    try {
        LoadingScreen::Show(this);
        switch (step) {
            case StartStep::staticInit:
            case StartStep::createApp:
                if (appScope) EndApp();
                RunNormalStart().Forget();
                break;
            case StartStep::loadPlayer: LoadPlayerAndStartGame(std::nullopt); break;
            case StartStep::loadHotel: LoadHotelAndStartGame().Forget(); break;
            case StartStep::startGame: StartGame(); break;
            case StartStep::startApp:
                if (startedMain) StartApp(startedMain).Forget();
                else StartGame();
                break;
        }
    } catch (...) {
        OnStartError(std::current_exception());
    }
}

void AppLoader::EndApp() {
    if (!appScope) return;
    // Routines still waiting on a popup end first, while the app they touch exists.
    Core::UI::UITaskTools::CancelPendingWaits();
    if (auto manager = Core::Managers::SyncProgressManager::instance())
        manager->SetServerCommands(nullptr);
    appScope->Dispose();
    appScope.reset();
    app.reset();
}

}  // namespace Core::AppLifetime
