/*
 * Switches one interface image between a sprite looked up by name and a decoded sprite the image
 * holds itself. The two exclude each other, so each show method clears the one it does not use.
 * Each change first ends a running fade, and only bytes that decode start a new one.
 */
#include "ui/screens/avatar/AvatarImageView.h"

#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/tweens/UiTweens.h"

namespace View::Components {

AvatarImageView::AvatarImageView(Platform::Image* image) : image(image) {}

// A path without a slash is taken whole, so "avatar_05" also gives "avatars/avatar_05".
std::string AvatarImageView::SpriteOf(const std::string& resourcePath) {
    const auto slash = resourcePath.rfind('/');
    return "avatars/" + (slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void AvatarImageView::StopFade() {
    if (fade.IsActive()) fade.Kill(true);
}

void AvatarImageView::ShowResource(const std::string& path) {
    StopFade();
    if (auto* shown = image.Get()) {
        shown->SetOwnSprite(nullptr);
        shown->sprite = SpriteOf(path);
    }
}

void AvatarImageView::ShowBytes(const std::vector<uint8_t>& bytes) {
    StopFade();
    auto* shown = image.Get();
    if (!shown) return;
    auto made = Platform::PictureDecoder::MakeSprite(bytes, Core::AppModule::PlayerInfos::AvatarCache::maxPictureSide,
                                                     downloadedSprite);
    if (!made) {
        shown->SetOwnSprite(nullptr);
        shown->sprite = fallbackSprite;
        return;
    }
    shown->sprite.clear();
    shown->SetOwnSprite(std::move(made));
    // Read after StopFade has completed any earlier fade; a colour taken halfway through one would
    // make its partial alpha the new target.
    const Platform::Color whole = shown->color;
    shown->color.a = 0;
    fade = Core::UI::Tweens::Tint(*shown, whole, fadeSeconds);
}

void AvatarImageView::Clear() {
    StopFade();
    if (auto* shown = image.Get()) {
        shown->SetOwnSprite(nullptr);
        shown->sprite.clear();
    }
}

void AvatarImageView::SetLoading(bool) {}

bool AvatarImageView::Exists() const { return static_cast<bool>(image); }

}  // namespace View::Components
