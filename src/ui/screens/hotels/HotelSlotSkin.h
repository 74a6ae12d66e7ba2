#pragma once
// One look of a my-hotels tile: in progress, completed or closed. Every part may be
// missing; the tile fills those it finds.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Platform

namespace View::Components {
class CoinImage;
class IconsSet;
}  // namespace View::Components

namespace View::Screen::MyHotels {

class HotelSlotSkin : public Platform::Component {
public:
    Platform::Ref<Platform::Text> descriptionTxt, hotelNameTxt;
    Platform::Ref<Platform::GameObject> incomeCoinIcon, incomeTimerIcon;
    Platform::Ref<Platform::Text> incomeLabelTxt;
    Platform::Ref<Platform::Slider> incomeSlider;
    Platform::Ref<Platform::GameObject> normalStroke, activeStroke, incomeReadyStroke;
    Platform::Ref<Platform::Text> hotelProgressTxt;
    Platform::Ref<Platform::GameObject> checkIcon;
    Platform::Ref<View::Components::IconsSet> hotelIcons;
    Platform::Ref<Platform::Transform> coinsFlyIconSource;
    std::vector<Platform::Ref<View::Components::CoinImage>> coinImages;

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Screen::MyHotels
