/*
 * Keeps `number` at the source count minus `flyingNum` and writes `number` to the text. A source
 * change goes through OnUpdateItems into `number`, whose own subscription then redraws the text,
 * so counting up during a flight takes the same last step.
 */
#include "ui/screens/fly/FlyGroupPaneAnimator.h"

#include <algorithm>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/screens/fly/FlyGroup.h"

namespace Core::Components::Fx::FlyIcons {

void FlyGroupPaneAnimator::SubscribeToSourceProperty(Platform::Text& text,
                                                     const Platform::ReadOnlyReactiveProperty<int>& property) {
    // Set before subscribing, so a value delivered during Subscribe already finds its text.
    numberTxt = &text;
    Platform::ObjectSubscriptions::Bind(*this, property.Subscribe([this](int value) { OnUpdateItems(value); }));
    Platform::ObjectSubscriptions::Bind(*this,
                                        number.Subscribe([this](int value) { UpdateNumberFromAnimation(value); }));
}

void FlyGroupPaneAnimator::SubscribeToSourcePropertyDouble(Platform::Text&,
                                                           const Platform::ReadOnlyReactiveProperty<double>& property) {
    Platform::ObjectSubscriptions::Bind(*this, property.Subscribe([this](double value) {
        if (value != numberDouble.Value() + flyingNumDouble) numberDouble.SetValue(value - flyingNumDouble);
    }));
}

void FlyGroupPaneAnimator::OnUpdateItems(int value) {
    // With 100 in `number` and 20 in flight, a count of 120 changes nothing, while 130 sets
    // `number` to 110.
    if (value != number.Value() + flyingNum) number.SetValue(value - flyingNum);
}

void FlyGroupPaneAnimator::UpdateNumberFromAnimation(int num) {
    if (auto* text = numberTxt.Get()) {
        text->key.clear();
        // `number` can drop below zero, as with a count of 0 and 5 in flight; the text then shows
        // 0 while `number` keeps -5.
        text->SetText(std::to_string(std::max(0, num)));
    }
}

Platform::Task<void> FlyGroupPaneAnimator::OnNewAnimation(const FlyGroup& group) {
    const bool forThisSlot = !group.targetSlotTag || *group.targetSlotTag == slotTag;
    if (!gameObject().activeInHierarchy() || !forThisSlot) return Platform::CompletedTask();
    return Run(group);
}

void FlyGroupPaneAnimator::Register(Platform::ComponentRegistry& registry) {
    registry.Add<FlyGroupPaneAnimator>("FlyGroupPaneAnimator")
        .Extends<FlyGroupAnimatorImpl>()
        .Field("numberTxt", &FlyGroupPaneAnimator::numberTxt)
        .Field("slotTag", &FlyGroupPaneAnimator::slotTag);
}

}  // namespace Core::Components::Fx::FlyIcons
