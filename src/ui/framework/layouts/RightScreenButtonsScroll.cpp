/*
 * Counts the assigned, active icons and switches scrolling by the result.
 */
#include "ui/framework/layouts/RightScreenButtonsScroll.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace View::Components {

void RightScreenButtonsScroll::MaybeEnableScrolling() {
    const auto shown = std::count_if(icons.begin(), icons.end(), [](const auto& icon) {
        return icon && icon->activeSelf();
    });
    const bool scrolls = shown > 2;
    if (auto* scroll = scrollRect.Get()) scroll->SetEnabled(scrolls);
    if (scrolls) return;
    // With scrolling off the user could not drag a displaced column back, so its height is reset
    // here; x is kept.
    if (auto* rect = content.Get()) rect->SetAnchoredPosition({rect->anchoredPosition().x, defaultContentAnchoredPosY});
}

}  // namespace View::Components
