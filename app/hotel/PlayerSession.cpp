#include "hotel/PlayerSession.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "events/HappeningModuleImpl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CommandsHappeningRunner.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/sync/SyncProgressManager.h"
#include "scene/skins/ActiveSkins.h"
#include "shell/PlayerReady.h"
#include "services/achievements/AchievementsModule.h"

namespace HotelApp {

PlayerSession::PlayerSession() : app_(std::make_shared<Core::App>()) {
    Core::Utils::ServerTime::RunOnStart();
    const std::string path = Core::Constants::playerPath();
    std::shared_ptr<Model::Players::Player> player;
    // A save cut before its last rename leaves only the complete temporary file,
    // which the reader takes.
    if (Core::Utils::FileUtils::Exists(path)) {
        try {
            player = std::make_shared<Model::Players::Player>(Model::Players::PlayerFile::Read(path));
            startNote_ = "player file " + path + " read";
        } catch (const std::exception& e) {
            // Kept for a look later instead of overwritten by the new player's first save.
            const auto aside = Model::Players::PlayerFile::KeepAside(path, Platform::Clock::UtcNowMillis());
            if (aside.error) throw std::runtime_error("the player file " + path + " cannot be read (" + e.what() + ") nor moved aside");
            startNote_ = "the player file could not be read (" + std::string(e.what()) + "); it was kept as " +
                         aside.path + " and a new player starts";
        }
    }
    if (!player) {
        player = std::make_shared<Model::Players::Player>(Core::Managers::SyncProgressManager::GenerateNewUserId());
        if (startNote_.empty()) startNote_ = "new player";
    }
    app_->playerProxy->SetPlayer(player);
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app_.get());
    app_->achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(proxy);
    app_->commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
    app_->activeSkins = std::make_shared<World::Hotel::Skins::ActiveSkins>();
    Core::AppLifetime::PlayerReady::Run(*app_->activeSkins, *player);
    StartModules();
}

PlayerSession::PlayerSession(std::shared_ptr<Core::App> loaded) : app_(std::move(loaded)) {
    if (!app_ || !app_->player()) throw std::logic_error("the session needs a loaded player");
    startNote_ = "player " + app_->player()->userId.value_or("") + " loaded";
    StartModules();
    // The start-up's achievements hear the hotels set up themselves (their module is
    // connected to the app's signals): the first one was reported before this session.
    if (app_->Resolve<Core::AppModule::AppSignals>()) return;
    HotelReady();
}

void PlayerSession::StartModules() {
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app_.get());
    // No main controller here: the achievements count the levels from the start.
    app_->achievementModule->SetChanges(std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app_->commands));
    app_->achievementModule->StartListening();
    // Live events: the definitions load in the background; the player is ready, so
    // the start task runs once the first attempt has ended.
    // (The game's own app scope has the module and the start-up has started it.)
    if (app_->happeningModule) return;
    auto happenings = std::make_shared<Core::AppModule::Happenings::HappeningModuleImpl>(
        proxy, std::make_shared<Core::Commands::Happenings::CommandsHappeningRunner>(proxy));
    app_->happeningModule = happenings;
    happenings->StartMetaLoader();
    happenings->RunStartTask(Platform::CompletedTask()).Forget();
}

PlayerSession::~PlayerSession() = default;

Model::Players::Player& PlayerSession::player() { return *app_->player(); }

int32_t PlayerSession::currentHotelId() { return player().progress.hotels.currentHotelId; }

int32_t PlayerSession::currentLevel() { return player().progress.hotels.GetCurrentPlayerHotel().level; }

bool PlayerSession::EnterHotel(int32_t hotelId) {
    if (hotelId == currentHotelId()) return true;
    Core::Commands::Main::SetCurrentHotelCommand command(hotelId);
    return app_->commands->CheckAndExecute(command);
}

void PlayerSession::HotelReady() { app_->achievementModule->OnHotelReady(); }

}  // namespace HotelApp
