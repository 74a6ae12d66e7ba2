#pragma once
// A tooltip attached to a source rectangle with an arrow pointing at it; it picks the
// side of the source on which it fits on screen (TooltipPlacement) and slides its body
// sideways to stay on screen with the arrow still within it. Its template has a root
// rectangle stretched over the wrapper's container (set to zero size when wrapped),
// and the arrow and the body as children anchored at the root's centre, so their
// anchored positions share one space. The arrow graphic points up with its pivot at
// the tip.

#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"
#include "ui/framework/tooltips/TooltipPopupBase.h"

namespace Platform {
class RectTransform;
}

namespace Core::UI::Pref::Tooltips {

class FlexibleTooltipWrapper;

class WrappedFlexibleTooltip : public TooltipPopupBase {
public:
    // Turns of the arrow (degrees about z) per direction.
    static float ArrowRotation(TooltipArrowDirection direction);

    Platform::Ref<Platform::RectTransform> rect, arrow, body;
    Platform::Ref<FlexibleTooltipWrapper> wrapper;
    bool playOpenCloseSounds = true;

    TooltipArrowDirection currentDirection() const { return direction; }
    Platform::RectTransform* source() const;

    void SetWrapper(FlexibleTooltipWrapper& value);
    // Places it, then starts it.
    void ShowTooltip();
    void UpdateTooltipPosition();
    void SetArrowRotation(TooltipArrowDirection value);
    void AutoHide();

    using TooltipPopupBase::HideAndClose;
    void Show(Callback onComplete) override;
    void HideAndClose(Callback onComplete) override;
    void CloseRaw() override;

protected:
    void Awake() override;
    void ScheduleAutoHide(float seconds);

private:
    TooltipArrowDirection CalculateArrowDirection();
    Platform::Vector2 DefinePosition();

    TooltipArrowDirection direction = TooltipArrowDirection::Top;
};

}  // namespace Core::UI::Pref::Tooltips
