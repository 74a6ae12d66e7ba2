/*
 * Enters the tile skin, the tile, the my-hotels screen and the next-hotel screen in the component
 * registry; a further hotel component gets its line in the function below.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/hotels/HotelSlot.h"
#include "ui/screens/hotels/HotelSlotSkin.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/hotels/NextHotelScreen.h"

namespace View::Screen {

void RegisterHotelsScreensComponents(Platform::ComponentRegistry& registry) {
    MyHotels::HotelSlotSkin::Register(registry);
    MyHotels::HotelSlot::Register(registry);
    MyHotels::MyHotelsScreen::Register(registry);
    NextHotel::NextHotelScreen::Register(registry);
}

}  // namespace View::Screen
