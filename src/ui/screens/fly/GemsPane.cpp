/*
 * Ties the pane's animator to the gem connector and to the gem count, and hides the buy button
 * without payments.
 */
#include "ui/screens/fly/GemsPane.h"

#include "common/App.h"
#include "foundation/core/platform/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"

namespace View::Components {

void GemsPane::Init(Core::App& owner) {
    AbstractValuePane::Init(owner);
    if (auto* button = addBtn.Get(); button && !Core::Managers::Platform::hasPayments) button->SetActive(false);
}

void GemsPane::InitFlyGroupPaneAnimator() {
    auto& animator = *flyGroupPaneAnimator;
    // Bound to the pane, so the animator leaves the connector when the pane goes. Without a hub
    // the count still shows, but no group comes through the connector.
    if (app->flyHub) Platform::ObjectSubscriptions::Bind(*this, app->flyHub->gems.ConnectAnimator(&animator));
    animator.SubscribeToSourceProperty(*numberTxt, Count());
    animator.slotTag = slotTag;
}

void GemsPane::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GemsPane>("GemsPane").Extends<AbstractValuePane>().Field("addBtn", &GemsPane::addBtn);
}

}  // namespace View::Components
