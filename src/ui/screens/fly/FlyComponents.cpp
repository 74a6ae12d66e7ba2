/*
 * Registers the fly animators, panes and pictures with the component registry in a single call.
 */
#include "platform/scene/ComponentRegistry.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/fly/AbstractValuePane.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/fly/HotelUpgradeImages.h"
#include "ui/screens/fly/IconsSet.h"
#include "ui/screens/fly/LivesPane.h"

namespace View::Screen {

// A component added to this group needs its own call here. AbstractValuePane goes in ahead of
// CoinsPane, which names it as its base through Extends, and the order should be kept when panes
// are added.
void RegisterFlyComponents(Platform::ComponentRegistry& registry) {
    Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl::Register(registry);
    Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator::Register(registry);
    View::Components::CoinImage::Register(registry);
    View::Components::AbstractValuePane::RegisterFields(registry);
    View::Components::CoinsPane::Register(registry);
    View::Components::GemsPane::Register(registry);
    View::Components::LivesPane::Register(registry);
    View::Components::HotelUpgradeImages::Register(registry);
    View::Components::IconsSet::Register(registry);
}

}  // namespace View::Screen
