#pragma once
// One numbered mark under the main popup's slider: green once its slot was received,
// blue before, and lit at the current slot.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/cascade/CascadeSlotState.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups::Cascade {

class CascadeSliderIndicators : public Platform::Component {
public:
    Platform::Ref<Platform::Text> greenText, blueText;
    Platform::Ref<Platform::GameObject> greenObj, blueObj, particleLight;

    void Init(CascadeSlotState state, const std::string& text);

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Cascade
