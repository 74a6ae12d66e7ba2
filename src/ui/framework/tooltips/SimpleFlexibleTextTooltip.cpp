/*
 * Puts either a fixed string or the values of a reactive property into the label of a flexible
 * tooltip, then schedules its auto-hide and marks it initialized, which ShowTooltip has to follow.
 */
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"

#include <utility>

#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"

namespace Core::UI::Pref::Tooltips {

SimpleFlexibleTextTooltip& SimpleFlexibleTextTooltip::Init(std::string mainText, float autoHideSeconds) {
    if (auto* text = mainTxt.Get()) {
        text->key.clear();
        text->SetText(std::move(mainText));
    }
    ScheduleAutoHide(autoHideSeconds);
    Initialized();
    return *this;
}

SimpleFlexibleTextTooltip& SimpleFlexibleTextTooltip::Init(const Platform::ReadOnlyReactiveProperty<std::string>& text,
                                                           float autoHideSeconds) {
    Platform::Ref<Platform::Text> label = mainTxt;
    // The subscription is bound to this object, and the callback holds a Ref to the label instead
    // of this, so a value that arrives once the label is gone is dropped.
    Platform::ObjectSubscriptions::Bind(gameObject(), text.Subscribe([label](const std::string& value) {
        if (auto* t = label.Get()) {
            t->key.clear();
            t->SetText(value);
        }
    }));
    ScheduleAutoHide(autoHideSeconds);
    Initialized();
    return *this;
}

}  // namespace Core::UI::Pref::Tooltips
