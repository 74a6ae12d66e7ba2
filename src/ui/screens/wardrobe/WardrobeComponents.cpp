/*
 * Registers the wardrobe's component kinds in one call. The same registry is passed to each
 * class's own Register, so a class keeps its registered name and its authored fields beside its
 * code, and this list only has to name the class. A wardrobe component added later needs its
 * include and its line here to be registered with the others.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/wardrobe/ScreenShapeLayout.h"
#include "ui/screens/wardrobe/TileWardrobeSkin.h"
#include "ui/screens/wardrobe/TileWardrobeSuit.h"
#include "ui/screens/wardrobe/WardrobeAvatarTab.h"
#include "ui/screens/wardrobe/WardrobeCharAnimator.h"
#include "ui/screens/wardrobe/WardrobePromoIconBtn.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"
#include "ui/screens/wardrobe/WardrobeScreenPackContainer.h"
#include "ui/screens/wardrobe/WardrobeSkinTab.h"

namespace View::Screen {

void RegisterWardrobeComponents(Platform::ComponentRegistry& registry) {
    Wardrobe::ScreenShapeLayout::Register(registry);
    Wardrobe::WardrobeCharAnimator::Register(registry);
    Wardrobe::TileWardrobeSuit::Register(registry);
    Wardrobe::TileWardrobeSkin::Register(registry);
    Wardrobe::WardrobeSkinTab::Register(registry);
    // This kind extends Tab, and Tab itself is not registered in this function.
    Wardrobe::WardrobeAvatarTab::Register(registry);
    Wardrobe::WardrobeScreen::Register(registry);
    Wardrobe::WardrobeScreenPackContainer::Register(registry);
    Wardrobe::WardrobePromoScreen::Register(registry);
    Wardrobe::WardrobePromoIconBtn::Register(registry);
}

}  // namespace View::Screen
