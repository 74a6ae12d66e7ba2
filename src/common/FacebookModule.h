#pragma once
// The social login as the interface asks it (App::facebookModule): the settings'
// login button, the avatar pane and the admin panel call it; the shell's
// FacebookModuleImpl answers it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Model::GameData::Avatars {
class AvatarPic;
}

namespace Core::AppModule {

class FacebookModule {
public:
    virtual ~FacebookModule() = default;
    virtual int32_t fbConnectRewardGems() const = 0;
    virtual void Init() = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // The callback runs when the login attempt ends, whatever its outcome.
    virtual void Connect(std::function<void()> callback) = 0;
    virtual void Disconnect() = 0;
    virtual void OnLoggedIn(bool doLoginReward, std::function<void()> beforeReward, std::function<void()> afterReward) = 0;
    virtual void LogInAppPurchase(float amount, const std::string& currency) = 0;
    // The downloaded picture while connected, else none.
    virtual std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const = 0;
};

}  // namespace Core::AppModule
