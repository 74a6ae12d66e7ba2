/*
 * Applies a loaded player's settings and brings the record up to date before the game continues.
 * Init sets language, sound and notifications, then InitPlayer runs the commands, starts the
 * character looks and raises the player-initialized signal, and finally the caller's callback
 * runs. The player must already be stored, because both methods dereference it without a test.
 */
#include "shell/PlayerReady.h"

#include <cstdlib>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "foundation/texts/NLS.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/commands/main/SocialCommands.h"
#include "scene/audio/Sounds.h"
#include "services/analytics/GameStatsModule.h"
#include "services/analytics/SdkManager.h"
#include "scene/skins/ActiveSkins.h"
#include "shell/LoadingScreen.h"
#include "shell/services/SocialUserModule.h"

namespace Core::AppLifetime {

PlayerReady::PlayerReady(std::shared_ptr<Core::App> app, std::shared_ptr<Core::AppModule::AppSignals> appSignals)
    : app(std::move(app)), appSignals(std::move(appSignals)) {}

const Core::Utils::Log& PlayerReady::log() {
    static const Core::Utils::Log logger("PlayerReady");
    return logger;
}

void PlayerReady::Run(World::Hotel::Skins::ActiveSkins& activeSkins, const Model::Players::Player& player) {
    activeSkins.Init(player);
    activeSkins.UpdateMaterials().Forget();
}

void PlayerReady::LogTimeInfo() {
    int64_t serverTime = 0, localTime = 0, offset = 0;
    Core::Utils::ServerTime::GetTimeUnixMillis(serverTime, localTime, offset);
    // The absolute value catches a clock that is ahead as well as one that is behind. The limit is
    // 24 hours: an offset of -90,000,000 ms (25 hours) warns, while exactly 86,400,000 does not.
    if (std::llabs(offset) > criticalOffsetMillis) log().warn("Critical ServerTime offset value!");
    log().info(fmt::format("serverTime: {0}, localTime: {1}, offset: {2}", serverTime, localTime, offset));
}

void PlayerReady::Init(const std::function<void()>& onFinish) {
    Model::Players::Player& player = *app->player();
    // The cast gives null when there is no stats module or it is of another type, and the step is
    // then skipped.
    if (auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get())) stats->OnPlayerLoaded();
    // Chosen before the loading label is made visible, so the label does not appear ahead of the
    // player's language.
    Core::Nls::NLS::UseLang(player.settings.lang);
    LoadingScreen::SetLoadingLabelVisible(true);
    LogTimeInfo();
    // The settings store what is muted while these switches take what is enabled, hence the
    // negations.
    Core::Managers::Audio::Sounds::EnableSounds(!player.settings.soundsMuted);
    Core::Managers::Audio::Sounds::EnableMusic(!player.settings.musicMuted);
    Core::Managers::Sdk::OneSignalAdapter::instance().SetNotificationsEnabled(!player.settings.notificationsMuted);
    InitPlayer();
    Core::Commands::Main::SetAdvertiserIdCommand::RequestAdvertiserId(*app);
    if (onFinish) onFinish();
}

void PlayerReady::InitPlayer() {
    Model::Players::Player& player = *app->player();
    Core::Commands::Main::SetLastVisitTimeCommand lastVisit(Core::Utils::ServerTime::GetTimeUnixMillis());
    // The result is ignored, so a refused visit time does not stop the start-up, unlike the two
    // commands below.
    app->commands->CheckAndExecute(lastVisit);
    // A record at version 7 on client 9 is migrated from 7 to 9; one of the same or a newer
    // version is left alone.
    if (player.version < Core::Constants::clientVersion()) {
        Core::Commands::Main::MigrateCommand migrate(player.version, Core::Constants::clientVersion());
        app->commands->ExecuteOrFail(migrate);
    }
    if (player.social.IsEmpty()) {
        Core::Commands::Main::SocialInitCommand socialInit;
        app->commands->ExecuteOrFail(socialInit);
    }
    if (app->socialUser) app->socialUser->Init();
    if (app->activeSkins) Run(*app->activeSkins, player);
    // Raised last so that listeners find the record migrated and its social part filled. The
    // character looks may still be building.
    appSignals->PlayerInitializedInvoke();
}

}  // namespace Core::AppLifetime
