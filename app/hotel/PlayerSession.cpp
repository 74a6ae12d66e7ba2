#include "hotel/PlayerSession.h"

#include <cstdio>
#include <exception>

#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/sync/SyncProgressManager.h"
#include "scene/skins/ActiveSkins.h"
#include "shell/PlayerReady.h"
#include "services/achievements/AchievementsModule.h"

namespace HotelApp {

PlayerSession::PlayerSession() {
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
    app_.playerProxy->SetPlayer(player);
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app_);
    app_.achievementModule = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(proxy);
    app_.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
    // No main controller here: the achievements count the levels from the start.
    app_.achievementModule->SetChanges(std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app_.commands));
    app_.achievementModule->StartListening();
    app_.activeSkins = std::make_shared<World::Hotel::Skins::ActiveSkins>();
    Core::AppLifetime::PlayerReady::Run(*app_.activeSkins, *player);
}

PlayerSession::~PlayerSession() = default;

Model::Players::Player& PlayerSession::player() { return *app_.player(); }

int32_t PlayerSession::currentHotelId() { return player().progress.hotels.currentHotelId; }

int32_t PlayerSession::currentLevel() { return player().progress.hotels.GetCurrentPlayerHotel().level; }

bool PlayerSession::EnterHotel(int32_t hotelId) {
    if (hotelId == currentHotelId()) return true;
    Core::Commands::Main::SetCurrentHotelCommand command(hotelId);
    return app_.commands->CheckAndExecute(command);
}

void PlayerSession::HotelReady() { app_.achievementModule->OnHotelReady(); }

}  // namespace HotelApp
