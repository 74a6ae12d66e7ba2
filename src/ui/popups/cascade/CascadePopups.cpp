/*
 * Hands one registry to the Register method of each cascade view, helper views first and the two
 * popups after them. A new cascade view with its own Register needs a call here to be registered
 * along with the others.
 */
#include "ui/popups/cascade/CascadePopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/cascade/CascadeMainPopup.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/popups/cascade/CascadeSliderIndicators.h"
#include "ui/popups/cascade/CascadeSlot.h"
#include "ui/popups/cascade/CascadeStartPopup.h"

namespace View::Popups {

void RegisterCascadePopups(Platform::ComponentRegistry& registry) {
    Cascade::CascadeProgressBar::Register(registry);
    Cascade::CascadeSliderIndicators::Register(registry);
    Cascade::CascadeSlot::Register(registry);
    Cascade::CascadeMainPopup::Register(registry);
    Cascade::CascadeStartPopup::Register(registry);
}

}  // namespace View::Popups
