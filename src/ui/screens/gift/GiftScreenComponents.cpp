/*
 * Enters the gift screen's card, season-pass icon and the screen itself in the component registry,
 * leaving each class to declare itself in its own Register.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/gift/GiftCard.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/gift/GiftScreenSeasonPassIcon.h"

namespace View::Screen {

void RegisterGiftScreenComponents(Platform::ComponentRegistry& registry) {
    Gift::GiftCard::Register(registry);
    View::Components::GiftScreenSeasonPassIcon::Register(registry);
    Gift::GiftScreen::Register(registry);
}

}  // namespace View::Screen
