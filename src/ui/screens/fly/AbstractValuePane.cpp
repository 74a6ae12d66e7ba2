/*
 * Shows one player item's count and keeps it current by one of two routes. Init stores the app,
 * writes the present amount, then either leaves later changes to the subclass's animator hook or
 * subscribes to the count itself. Count needs the stored app, so it throws until Init has run.
 */
#include "ui/screens/fly/AbstractValuePane.h"

#include <string>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"

namespace View::Components {

void AbstractValuePane::Init(Core::App& owner) {
    app = &owner;
    Model::Players::Player* player = owner.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    // The item id comes from the subclass, so whatever playerItemId depends on must be set before
    // Init gets here.
    SetValue(player->items.GetAmount(playerItemId()));
    if (auto* button = rootClickable.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { onClick.Invoke(); }));
    // Only one route may write the number: with a plain subscription beside the animator, the text
    // would jump to the new total while the icons were still in the air.
    if (flyGroupPaneAnimator) {
        InitFlyGroupPaneAnimator();
        return;
    }
    Platform::ObjectSubscriptions::Bind(*this, Count().Subscribe([this](int value) { SetValue(value); }));
}

const Platform::ReadOnlyReactiveProperty<int>& AbstractValuePane::Count() const {
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return player->items.GetReactive(playerItemId());
}

void AbstractValuePane::SetValue(int value) {
    if (auto* text = numberTxt.Get()) {
        text->key.clear();
        text->SetText(std::to_string(value));
    }
}

Platform::Task<void> AbstractValuePane::RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group) {
    if (auto* animator = flyGroupPaneAnimator.Get()) return animator->RunItemsAnim(group);
    return Platform::CompletedTask();
}

void AbstractValuePane::RegisterFields(Platform::ComponentRegistry& registry) {
    // Registered as abstract: a concrete pane adds its own fields and pulls these in through
    // Extends, as CoinsPane does.
    registry.AddAbstract<AbstractValuePane>("AbstractValuePane")
        .Field("rootClickable", &AbstractValuePane::rootClickable)
        .Field("numberTxt", &AbstractValuePane::numberTxt)
        .Field("icon", &AbstractValuePane::icon)
        .Field("flyGroupPaneAnimator", &AbstractValuePane::flyGroupPaneAnimator)
        .Field("slotTag", &AbstractValuePane::slotTag);
}

}  // namespace View::Components
