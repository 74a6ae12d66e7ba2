/*
 * Applies each switch in two places: the running service, and the player's settings through a
 * command. The services take \"on\" while the commands take \"mute\", so the value is inverted for
 * storing: on = true stores mute = false.
 */
#include "ui/popups/settings/SoundToggles.h"

#include "common/App.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "scene/audio/Sounds.h"
#include "services/analytics/SdkManager.h"

namespace View::Popups::Settings {

using Core::Managers::Audio::Sounds;

void SetMusicOn(Core::App& app, bool on) {
    Sounds::EnableMusic(on);
    Core::Commands::Main::MuteMusicCommand mute(!on);
    app.commands->ExecuteOrFail(mute);
}

void SetSoundsOn(Core::App& app, bool on) {
    Sounds::EnableSounds(on);
    Core::Commands::Main::MuteSoundCommand mute(!on);
    app.commands->ExecuteOrFail(mute);
}

void SetNotificationsOn(Core::App& app, bool on) {
    // Here the setting is stored before the push service is told, the reverse of the two audio
    // switches.
    Core::Commands::Main::MuteNotificationsCommand mute(!on);
    app.commands->ExecuteOrFail(mute);
    Core::Managers::Sdk::OneSignalAdapter::instance().SetNotificationsEnabled(on);
}

}  // namespace View::Popups::Settings
