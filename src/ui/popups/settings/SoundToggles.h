#pragma once
// The music, sound and notification switches of the settings and pause popups: the
// audio or push service changes at once, and the player's settings store the mute.

namespace Core {
class App;
}

namespace View::Popups::Settings {

void SetMusicOn(Core::App& app, bool on);
void SetSoundsOn(Core::App& app, bool on);
void SetNotificationsOn(Core::App& app, bool on);

}  // namespace View::Popups::Settings
