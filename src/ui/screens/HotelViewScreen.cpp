#include "ui/screens/HotelViewScreen.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/framework/templates/Templates.h"

namespace View::Screen {

HotelViewScreen& HotelViewScreen::Create(Core::Main& main) {
    auto& screen = Core::UI::Templates::Create<HotelViewScreen>();
    screen.Init(main);
    return screen;
}

void HotelViewScreen::Init(Core::Main& owner) { main = &owner; }

void HotelViewScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HotelViewScreen>("HotelViewScreen");
}

}  // namespace View::Screen
