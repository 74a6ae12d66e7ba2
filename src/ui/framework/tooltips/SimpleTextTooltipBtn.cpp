/*
 * Turns taps on a button into a text tooltip that is shown only if none is up yet.
 */
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"

#include "platform/scene/Transform.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"

namespace View::Components::Tooltips {

void SimpleTextTooltipBtn::Awake() {
    // The callback holds a plain this, so the subscription lives in a member and not beyond the
    // component.
    if (auto* b = btn.Get()) clicks = b->onClick.Subscribe([this] { OnClick(); });
}

void SimpleTextTooltipBtn::OnClick() {
    if (tooltipText.empty()) return;
    // Without an anchor the tooltip stands at this component's own transform.
    const Platform::Transform& at = anchor ? *anchor : transform();
    SimpleTextTooltip::ShowIfNotShownAndHideAt(at, tooltipText, autoHideSeconds, SimpleTextTooltip::templatePath);
}

}  // namespace View::Components::Tooltips
