#pragma once
// The social network's client library as the game calls it: initialise, log in with
// read permissions, log out, the logged-in user's profile, the login's access token,
// and the network's app events (purchases). Every callback runs on the main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Core::Managers::SN {

class SocialLoginLibrary {
public:
    virtual ~SocialLoginLibrary() = default;

    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // The callback runs when the attempt ends, whatever its outcome.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
    // The logged-in user: {"id", "first_name", "picture": {"data": {"url"}}}.
    virtual ::Platform::Task<nlohmann::json> Me() = 0;
    // The login's token, which proves the account to the game server; empty when logged out.
    virtual std::string AccessToken() const = 0;
    virtual void LogAppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

}  // namespace Core::Managers::SN
