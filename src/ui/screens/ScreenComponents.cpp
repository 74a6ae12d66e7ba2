/*
 * Fills a component registry with the kinds that the screen templates refer to by name, the
 * framework's first and then the screens' groups. The overload without arguments does this for the
 * templates' own shared registry.
 */
#include "ui/screens/ScreenComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/adm/AdmSkinsTestPane.h"
#include "ui/screens/test/TestScreens.h"

namespace View::Screen {

void RegisterScreenComponents() { RegisterScreenComponents(Platform::UITemplates::registry()); }

void RegisterScreenComponents(Platform::ComponentRegistry& registry) {
    Core::UI::RegisterFrameworkComponents(registry);
    // HotelViewScreen is the first kind added below, so finding it stands for the whole list
    // having been added. The framework's registration sits above this check and therefore runs on
    // repeated calls too.
    if (registry.Find("HotelViewScreen")) return;
    HotelViewScreen::Register(registry);
    HotelGameScreen::Register(registry);
    RegisterHotelViewComponents(registry);
    RegisterFlyComponents(registry);
    RegisterHotelsScreensComponents(registry);
    RegisterLevelScreenComponents(registry);
    RegisterLevelWinComponents(registry);
    RegisterGiftScreenComponents(registry);
    RegisterAvatarComponents(registry);
    RegisterWardrobeComponents(registry);
    Test::RegisterTestScreenComponents(registry);
    View::Adm::RegisterAdmPaneComponents(registry);
}

}  // namespace View::Screen
