#include "hotel/PlayerSession.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/sync/SyncProgressManager.h"
#include "scene/skins/ActiveSkins.h"
#include "shell/PlayerReady.h"
#include "services/achievements/AchievementsModule.h"

namespace HotelApp {

namespace fs = std::filesystem;

namespace {

// Keeps an unreadable player file for a look later instead of overwriting it.
std::string SetAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int n = 2; fs::exists(aside); ++n) aside = path + ".unreadable" + std::to_string(n);
    std::error_code error;
    fs::rename(path, aside, error);
    return error ? std::string() : aside;
}

}  // namespace

PlayerSession::PlayerSession() {
    Core::Utils::ServerTime::RunOnStart();
    const std::string path = Core::Constants::playerPath();
    std::shared_ptr<Model::Players::Player> player;
    if (fs::exists(path)) {
        try {
            player = std::make_shared<Model::Players::Player>(Model::Players::PlayerFile::Read(path));
            startNote_ = "player file " + path + " read";
        } catch (const std::exception& e) {
            const std::string aside = SetAside(path);
            if (aside.empty()) throw std::runtime_error("the player file " + path + " cannot be read (" + e.what() + ") nor moved aside");
            startNote_ = "the player file could not be read (" + std::string(e.what()) + "); it was kept as " + aside +
                         " and a new player starts";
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

}  // namespace HotelApp
