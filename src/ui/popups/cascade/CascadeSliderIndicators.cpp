/*
 * Draws one mark from its slot's state: Init writes the text to both colour labels, then shows one
 * colour's object and label and hides the other's. It stores nothing, so a later call with another
 * state simply redraws the mark.
 */
#include "ui/popups/cascade/CascadeSliderIndicators.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace View::Popups::Cascade {
namespace {

void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CascadeSliderIndicators::Init(CascadeSlotState state, const std::string& text) {
    // A current slot and one not yet received both take the blue look; only the light tells them
    // apart.
    const bool green = state == CascadeSlotState::received;
    SetShown(greenObj.Get(), green);
    SetShown(blueObj.Get(), !green);
    SetShown(particleLight.Get(), state == CascadeSlotState::current);
    for (Platform::Text* label : {greenText.Get(), blueText.Get()}) {
        if (!label) continue;
        label->key.clear();
        label->SetText(text);
    }
    // The labels are switched separately from the coloured objects; an unbound label passes null,
    // which SetShown ignores.
    SetShown(greenText.Get() ? &greenText.Get()->gameObject() : nullptr, green);
    SetShown(blueText.Get() ? &blueText.Get()->gameObject() : nullptr, !green);
}

void CascadeSliderIndicators::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CascadeSliderIndicators>("CascadeSliderIndicators")
        .Field("greenText", &CascadeSliderIndicators::greenText)
        .Field("blueText", &CascadeSliderIndicators::blueText)
        .Field("greenObj", &CascadeSliderIndicators::greenObj)
        .Field("blueObj", &CascadeSliderIndicators::blueObj)
        .Field("particleLight", &CascadeSliderIndicators::particleLight);
}

}  // namespace View::Popups::Cascade
