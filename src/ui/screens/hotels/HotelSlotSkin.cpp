/*
 * Declares the widget references of one tile look to the component registry. The class has no
 * behaviour of its own: HotelSlot chooses which skin is active and writes names, income and
 * progress into it.
 */
#include "ui/screens/hotels/HotelSlotSkin.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/IconsSet.h"

namespace View::Screen::MyHotels {

void HotelSlotSkin::Register(Platform::ComponentRegistry& registry) {
    // Each string is a name of its own beside the member pointer, so renaming a member in C++ does
    // not rename the registered field. A member left out here stays unknown to the registry.
    registry.Add<HotelSlotSkin>("HotelSlotSkin")
        .Field("descriptionTxt", &HotelSlotSkin::descriptionTxt)
        .Field("hotelNameTxt", &HotelSlotSkin::hotelNameTxt)
        .Field("incomeCoinIcon", &HotelSlotSkin::incomeCoinIcon)
        .Field("incomeTimerIcon", &HotelSlotSkin::incomeTimerIcon)
        .Field("incomeLabelTxt", &HotelSlotSkin::incomeLabelTxt)
        .Field("incomeSlider", &HotelSlotSkin::incomeSlider)
        .Field("normalStroke", &HotelSlotSkin::normalStroke)
        .Field("activeStroke", &HotelSlotSkin::activeStroke)
        .Field("incomeReadyStroke", &HotelSlotSkin::incomeReadyStroke)
        .Field("hotelProgressTxt", &HotelSlotSkin::hotelProgressTxt)
        .Field("checkIcon", &HotelSlotSkin::checkIcon)
        .Field("hotelIcons", &HotelSlotSkin::hotelIcons)
        .Field("coinsFlyIconSource", &HotelSlotSkin::coinsFlyIconSource)
        .Field("coinImages", &HotelSlotSkin::coinImages);
}

}  // namespace View::Screen::MyHotels
