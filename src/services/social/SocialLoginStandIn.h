#pragma once
// The social login library as the reference server stands in for it. Logging in
// takes the account the developer gave in the data folder's "social-login.json"
// ({"account", "password"}, as printed by "hotel-server social-account"): that is what
// a player would type on the network's login page. The token lives in memory only, so
// a login ends with the run. App events go to the log.

#include <string>

#include "services/social/SocialLoginLibrary.h"

namespace Core::Managers::SN {

class SocialLoginStandIn final : public SocialLoginLibrary {
public:
    static constexpr const char* credentialsFileName = "social-login.json";

    // serverUrl: the reference server's address ("http://127.0.0.1:PORT").
    explicit SocialLoginStandIn(std::string serverUrl);

    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return !token.empty(); }
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) override;
    void LogOut() override { token.clear(); }
    ::Platform::Task<nlohmann::json> Me() override;
    std::string AccessToken() const override { return token; }
    void LogAppEvent(const std::string& name, float value, const std::map<std::string, std::string>& parameters) override;
    void LogPurchase(float amount, const std::string& currency) override;

private:
    ::Platform::Task<void> Login(std::function<void()> done);

    std::string serverUrl;
    bool initialized = false;
    std::string token;
};

}  // namespace Core::Managers::SN
