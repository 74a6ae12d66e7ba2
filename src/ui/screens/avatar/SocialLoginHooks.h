#pragma once
// What the avatar tiles and the social login button ask of the social login, which
// sits above the screens. The program installs them at start over App::facebookModule
// and the loading popup; an empty hook answers no and does nothing.

#include <cstdint>
#include <functional>

namespace View::Screen {

struct SocialLoginHooks {
    std::function<bool()> isInitialized;
    std::function<bool()> isConnected;
    std::function<bool()> isLoggedIn;
    // The callback runs when the login attempt ends, whatever its outcome.
    std::function<void(std::function<void()> done)> connect;
    std::function<void()> disconnect;
    // After a login: the user's data are fetched and the one-time reward granted when
    // still due; beforeReward runs right before the reward's command.
    std::function<void(std::function<void()> beforeReward)> onLoggedIn;
    std::function<int32_t()> rewardGems;
    // Shows the blocking loading popup; the result closes it.
    std::function<std::function<void()>()> showLoadingPopup;

    static SocialLoginHooks& Installed();
    static void Install(SocialLoginHooks hooks);

    bool Connected() const { return isConnected && isConnected(); }
};

}  // namespace View::Screen
