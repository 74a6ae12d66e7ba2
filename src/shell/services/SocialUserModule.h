#pragma once
// The player's picture from a social platform and the default nick (App::socialUser).
// The phone and desktop builds run on no web social platform, so Init sets nothing up
// there and the picture stays unset until a platform supplies one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Core::AppLifetime {
class AppProxy;
}
namespace Model::GameData::Avatars {
class AvatarPic;
}

namespace Core::AppModule {

class SocialUserModule {
public:
    // An integer in [min, maxExclusive).
    using RandomRange = std::function<int32_t(int32_t min, int32_t maxExclusive)>;

    // What a web social platform tells of the player.
    struct NickAvatar {
        std::string firstName;
        std::string pictureUrl;  // empty: no picture
    };

    explicit SocialUserModule(std::shared_ptr<AppLifetime::AppProxy> appProxy);

    // After the first commands of the start-up.
    void Init();
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> GetSelfAvatar() const { return selfAvatar; }
    // "Boss_N", N from 1000 to 9998.
    static std::string GenerateInitialNick(const RandomRange& range = {});
    // Takes the first name as the nick only when the player has none; the picture is
    // replaced either way.
    void SetNickAvatar(const NickAvatar& result);

private:
    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    std::shared_ptr<Model::GameData::Avatars::AvatarPic> selfAvatar;
};

}  // namespace Core::AppModule
