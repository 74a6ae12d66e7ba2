/*
 * Adds the avatar components to the registry through their own Register methods; AvatarTile, which
 * extends BaseAvatarButton, comes right after it, and FacebookBtn is registered from its separate
 * namespace.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/avatar/AvatarPane.h"
#include "ui/screens/avatar/AvatarTile.h"
#include "ui/screens/avatar/BaseAvatarButton.h"
#include "ui/screens/avatar/FacebookBtn.h"

namespace View::Screen {

void RegisterAvatarComponents(Platform::ComponentRegistry& registry) {
    View::Components::AvatarPane::Register(registry);
    View::Components::BaseAvatarButton::Register(registry);
    View::Components::AvatarTile::Register(registry);
    Core::Components::Facebook::FacebookBtn::Register(registry);
}

}  // namespace View::Screen
