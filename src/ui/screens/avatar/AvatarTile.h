#pragma once
// The avatar tile of the wardrobe's avatar tab and of the settings' profile tab
// ("Components/Avatar/AvatarTile"): the picture on a disc, a green ring with a tick
// while the player wears it, and a "new" badge for an avatar not yet looked at.

#include "ui/screens/avatar/BaseAvatarButton.h"

namespace Platform {
class GameObject;
}

namespace View::Components {

class AvatarTile final : public BaseAvatarButton {
public:
    static constexpr const char* templatePath = "Components/Avatar/AvatarTile";

    Platform::Ref<Platform::GameObject> selectedMark;
    Platform::Ref<Platform::GameObject> newMark;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void ShowNewAvatarPane(bool isNewAvatar) override;
    void UpdateActive0(bool active) override;
};

}  // namespace View::Components
