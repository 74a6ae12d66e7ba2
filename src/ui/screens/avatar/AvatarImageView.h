#pragma once
// Shows avatar pictures in an interface image: a built-in picture by its sprite
// ("Players/Avatars/avatar_05" is the sprite "avatars/avatar_05"), downloaded bytes as
// a sprite of their own made by the platform's picture decoder, which the image holds
// until it shows something else. Bytes the decoder refuses show the first built-in
// portrait in place of an empty frame.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "services/playerinfo/AvatarCache.h"

namespace Platform {
class Image;
}

namespace View::Components {

class AvatarImageView final : public Core::AppModule::PlayerInfos::AvatarView {
public:
    static constexpr const char* fallbackSprite = "avatars/avatar_01";
    // The name of the sprites made from downloads.
    static constexpr const char* downloadedSprite = "avatars/downloaded";
    static constexpr float fadeSeconds = 0.15f;

    explicit AvatarImageView(Platform::Image* image);

    // The sprite of a built-in picture's resource path.
    static std::string SpriteOf(const std::string& resourcePath);

    void ShowResource(const std::string& path) override;
    void ShowBytes(const std::vector<uint8_t>& bytes) override;
    void Clear() override;
    void SetLoading(bool loading) override;
    bool Exists() const override;

private:
    // Ends a download's fade at once: what is shown next is shown whole.
    void StopFade();

    Platform::Ref<Platform::Image> image;
    Platform::Tween fade;
};

}  // namespace View::Components
