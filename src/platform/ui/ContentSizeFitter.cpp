/*
 * Enabling the fitter only marks its rectangle for rebuild; SetLayout does the sizing, one axis
 * per call, with 0 as horizontal.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform {

void ContentSizeFitter::OnEnable() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // Leaves the size on this axis to whatever else sets it.
    if (fit == FitMode::unconstrained) return;
    float size = fit == FitMode::minSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::horizontal : RectTransform::Axis::vertical, size);
}

}  // namespace Platform
