#include "hotel/Startup.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/ServiceSettings.h"
#include "hotel/HotelSceneAhead.h"
#include "hotel/PlayerSession.h"
#include "platform/Log.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "progress/sync/SyncSwitches.h"
#include "shell/AppLoader.h"
#include "shell/LoadingScreen.h"
#include "shell/LoadingScreenView.h"
#include "ui/screens/HotelViewScreen.h"

namespace HotelApp {
namespace {

// The start-up's steps, the player's sync, where each run of the routine chain starts
// and ends, and the upgrades popup opened by the chain.
bool StartupLine(const Platform::LogEntry& entry) {
    if (entry.level != Platform::LogLevel::info) return false;
    if (entry.tag == "AppRoutines")
        return entry.message.starts_with("RunHotelViewRoutines - started") ||
               entry.message.starts_with("RunHotelViewRoutines - exit");
    return entry.tag == "AppLoader" || entry.tag == "PlayerLoader" || entry.tag == "SyncProgressManager" ||
           entry.tag == "UpgradesPopupCtl";
}

}  // namespace

Startup::Startup(Options options) : options(std::move(options)) {
    using Core::Managers::SyncSwitches;
    SyncSwitches::Reload();
    if (this->options.offline) SyncSwitches::stat().noServerSync = true;
    if (SyncSwitches::stat().noServerSync) {
        serverNote_ = this->options.offline ? "offline: playing from the local file" : "no-server-sync: playing from the local file";
    } else if (this->options.serverUrl) {
        serverUrl_ = *this->options.serverUrl;
        serverNote_ = "playing against " + serverUrl_;
        const std::string keys = Platform::DataFolder::PathOf(EmbeddedServer::storeKeysFileName);
        if (std::filesystem::exists(keys)) Core::AppModule::Purchasing::StoreKeys::Set(EmbeddedServer::ReadStoreKeys(keys));
    } else {
        // Started here and waited for in the loading screen's frames, before the app is made.
        const std::string program = EmbeddedServer::ProgramBesideThis();
        try {
            embedded.Launch(program, Platform::DataFolder::PathOf(EmbeddedServer::databaseFileName), 0,
                            EmbeddedServer::GameHappenings());
            launching = true;
        } catch (const std::exception& e) {
            NoServer(e.what());
        }
    }
    if (!launching) ServerChosen();
    logListener = Platform::AddLogListener([](const Platform::LogEntry& entry) {
        if (StartupLine(entry)) std::fprintf(stderr, "%s\n", entry.Line().c_str());
    });
}

void Startup::NoServer(const std::string& reason) {
    // The game is still playable: the local file alone, nothing uploaded this run.
    Core::Managers::SyncSwitches::stat().noServerSync = true;
    serverNote_ = reason + "; playing from the local file";
}

bool Startup::ServerChosen() {
    if (chosen) return true;
    if (launching) {
        const std::optional<bool> listening = embedded.Poll();
        if (!listening) return false;
        launching = false;
        if (*listening) {
            serverUrl_ = embedded.url();
            serverNote_ = "game server started on " + serverUrl_;
        } else {
            NoServer(embedded.startError());
        }
    }
    chosen = true;
    if (!serverUrl_.empty()) {
        // The reference server is the game server the app's services name, takes the
        // analytics batches, serves the live-event definitions, and stands in for the
        // analytics API (the segmentation's figure) and the social login.
        Core::ServiceSettings settings = Core::ServiceSettings::Current();
        settings.gameServerHost = serverUrl_;
        settings.staticContentHost = serverUrl_ + "/static";
        settings.analyticsHost = serverUrl_;
        settings.analyticsApiHost = serverUrl_;
        Core::ServiceSettings::Set(std::move(settings));
    } else {
        // No server this run: the deployment's hosts are not called (nor waited on),
        // the live events come from their cache and the analytics stay queued on disk.
        Core::ServiceSettings::Set(Core::ServiceSettings::Current().WithoutServers());
    }
    if (options.serverChosen) options.serverChosen(serverNote_);
    return true;
}

Startup::~Startup() {
    session_.reset();
    loader_.reset();
    Core::AppLifetime::LoadingScreen::SetView(nullptr);
    if (root) root->Dispose();
    if (logListener >= 0) Platform::RemoveLogListener(logListener);
    embedded.Stop();
}

std::optional<std::string> Startup::failure() const {
    return loader_ ? loader_->failure() : std::nullopt;
}

void Startup::Begin() {
    if (loader_) return;
    Core::AppLifetime::AppLoader::RunOnStart();
    Core::AppLifetime::LoadingScreenView::Install();
    root = Platform::LifetimeScope::CreateRoot();
    Core::AppLifetime::AppLoader::Hooks hooks;
    hooks.gameStarted = [this](Core::App& app, Core::Main& main) {
        session_ = std::make_unique<PlayerSession>(app.resolver->Resolve<Core::App>());
        if (options.startGame) options.startGame(*session_, main);
    };
    hooks.loadHotel = [](Core::App&, int32_t hotelId) {
        return LoadHotelSceneAhead(hotelId, std::string(View::Screen::HotelViewScreen::useTemplate.path));
    };
    hooks.appCreated = options.appCreated;
    hooks.playerLoaded = options.playerLoaded;
    hooks.playerReady = options.playerReady;
    // The loader's start resets the process-wide single instances: the switch this run
    // decided (offline, or no server to reach) stands through it.
    hooks.singletonsReset = [noServerSync = Core::Managers::SyncSwitches::stat().noServerSync] {
        if (noServerSync) Core::Managers::SyncSwitches::stat().noServerSync = true;
    };
    hooks.serverChosen = [this]() -> std::optional<std::string> {
        if (!ServerChosen()) return std::nullopt;
        return serverUrl_;
    };
    loader_ = std::make_unique<Core::AppLifetime::AppLoader>(root, serverUrl_, std::move(hooks));
    loader_->Start();
}

}  // namespace HotelApp
