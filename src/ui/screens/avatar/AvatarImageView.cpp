#include "ui/screens/avatar/AvatarImageView.h"

#include "platform/ui/Image.h"

namespace View::Components {

AvatarImageView::AvatarImageView(Platform::Image* image) : image(image) {}

std::string AvatarImageView::SpriteOf(const std::string& resourcePath) {
    const auto slash = resourcePath.rfind('/');
    return "avatars/" + (slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void AvatarImageView::ShowResource(const std::string& path) {
    if (auto* shown = image.Get()) {
        shown->sprite = SpriteOf(path);
    }
}

void AvatarImageView::ShowBytes(const std::vector<uint8_t>&) {
    if (auto* shown = image.Get()) {
        shown->sprite = fallbackSprite;
    }
}

void AvatarImageView::Clear() {
    if (auto* shown = image.Get()) shown->sprite.clear();
}

void AvatarImageView::SetLoading(bool) {}

bool AvatarImageView::Exists() const { return static_cast<bool>(image); }

}  // namespace View::Components
