#pragma once
// The stand-alone tooltips that are not wrapped: the tooltip's own object carries the
// TooltipBehaviour, so a tap on it closes it (OnClick) and still reaches what lies
// under it. CommonTooltip shows its root at an anchor, scaling it in and fading it.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/TooltipPopupBase.h"

namespace Platform {
class RectTransform;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref {

class BaseTooltip : public TooltipPopupBase {
public:
    const char* ShowLogCategory() const override { return "ui.tooltipShow"; }
    const char* CloseLogCategory() const override { return "ui.tooltipClose"; }

    virtual void OnClick() { HideAndClose(); }
    void ShowTooltip() { StartTask(); }

protected:
    // Fails (NullReferenceError) when the object has no TooltipBehaviour.
    void Awake() override;

private:
    Platform::Subscription clicks;
};

class CommonTooltip : public BaseTooltip {
public:
    static constexpr float tweenDuration = 0.25f;

    // The rectangle that is shown; it needs a canvas group.
    Platform::Ref<Platform::RectTransform> root;

    // Moves the root to the anchor's world position.
    void BaseInit(const Platform::Transform& anchor);

protected:
    void Awake() override;

private:
    void SetInitialState();
};

}  // namespace Core::UI::Pref
