#pragma once
// Takes the taps on a tooltip's wrapper: raises onClick (which closes the tooltip),
// then hands the same click on to whatever lies under the pointer beneath the wrapper,
// so that a tap that closes a tooltip still presses the button under it. At most one
// receiver gets it, and a forwarded click that comes back here is ignored.

#include "platform/input/PointerHandlers.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"

namespace Core::UI::Pref {

class TooltipBehaviour : public Platform::Component, public Platform::PointerClickHandler {
public:
    Platform::Signal<> onClick;

    void OnPointerClick(const Platform::PointerEventData& event) override;
    // The click being handled now, or null.
    const Platform::PointerEventData* handlingEventData() const { return handling; }

private:
    const Platform::PointerEventData* handling = nullptr;
};

}  // namespace Core::UI::Pref
