#pragma once
// Feedback from the settings: the support desk's conversation (when support has
// replied) or its questions where the desk runs, else a mail to the platform's
// support address with the player's ids, the version and the platform.

namespace Core {
class App;
}

namespace View::Popups::Settings {

void SendSupportFeedback(Core::App& app);

}  // namespace View::Popups::Settings
