#pragma once
// One offer icon of the second-chance popup: its variant pictures, a count and a
// button; the popup picks the picture and fills the rest.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class SecondChanceIconComponent : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> speed, genie, rocket, time, guests, newChance;
    Platform::Ref<Platform::Text> countTxt;
    Platform::Ref<Core::Components::Basic::Btn> button;
    std::string tooltipTxt;

    Platform::GameObject* speedIcon() const { return speed.Get(); }
    Platform::GameObject* genieIcon() const { return genie.Get(); }
    Platform::GameObject* rocketIcon() const { return rocket.Get(); }
    Platform::GameObject* timeIcon() const { return time.Get(); }
    Platform::GameObject* guestsIcon() const { return guests.Get(); }
    Platform::GameObject* newChanceIcon() const { return newChance.Get(); }
    Platform::Text* countText() const { return countTxt.Get(); }
    Core::Components::Basic::Btn* btn() const { return button.Get(); }
};

}  // namespace View::Components
