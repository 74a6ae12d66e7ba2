#pragma once
// The social login (App::facebookModule): the player connects a social account from
// the settings; the game keeps the account's id and first name, downloads its
// picture as an avatar, gives the one-time reward of 2 gems, and asks the game server
// whether progress kept under that account is newer than the device's (with the
// login's token, which proves the account). It also tells the network's analytics
// of purchases. FacebookToolsModule gives other players' pictures, which come through
// the game server, so the client holds no app secret.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/FacebookModule.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Core::Managers::SN {
class SocialLoginLibrary;
}
namespace Model::Players {
struct ProgressDto;
}

namespace Core::AppModule {

class FacebookModuleImpl final : public FacebookModule {
public:
    static inline const std::vector<std::string> loginPermissions{"gaming_user_picture"};
    static constexpr const char* pictureFileName = "facebook-picture.jpg";

    // Whether the progress kept under the account (proved by the token) is newer.
    using CheckProgress = std::function<::Platform::Task<bool>(const std::string& socialId, const std::string& token,
                                                             Model::Players::ProgressDto progress)>;

    struct Hooks {
        CheckProgress checkProgress;             // the sync manager's check by default
        std::function<void()> showRestartPopup;  // offers to restart into the server's progress
    };

    FacebookModuleImpl(std::shared_ptr<AppLifetime::AppProxy> appProxy, std::shared_ptr<AppSignals> appSignals,
                       std::shared_ptr<Managers::SN::SocialLoginLibrary> library, Hooks hooks = {});

    int32_t fbConnectRewardGems() const override;
    void Init() override;
    bool IsEnabled() const override;
    bool IsInitialized() const override;
    bool IsConnected() const override;
    bool IsLoggedIn() const override;
    void Connect(std::function<void()> callback) override;
    void Disconnect() override;
    void OnLoggedIn(bool doLoginReward, std::function<void()> beforeReward, std::function<void()> afterReward) override;
    void LogInAppPurchase(float amount, const std::string& currency) override;
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const override;

    static std::string PicturePath();
    // The user data's handling; awaited by tests.
    ::Platform::Task<void> RetrieveUserData();

private:
    void OnInitComplete();
    void RunDelayed(std::function<void()> action);
    Core::App& app() const;
    ::Platform::Task<void> DownloadPicture(std::string pictureUrl);

    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    std::shared_ptr<Managers::SN::SocialLoginLibrary> library;
    Hooks hooks;
    std::deque<std::function<void()>> delayedActions;
    ::Platform::Subscription mainReady;
    // Its weak copies tell a waiting request whether the module still lives.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

// Other players' pictures (the marathon's competitors).
class FacebookToolsModule {
public:
    // pictureBaseUrl: the game server, which serves each account's picture.
    explicit FacebookToolsModule(std::string pictureBaseUrl) : pictureBaseUrl(std::move(pictureBaseUrl)) {}
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetAvatarForId(const std::string& fbUserId, int32_t width) const;
    std::string PictureUrl(const std::string& fbUserId, int32_t width) const;

private:
    std::string pictureBaseUrl;
};

}  // namespace Core::AppModule
