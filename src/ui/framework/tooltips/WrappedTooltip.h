#pragma once
// An anchored tooltip: a template shown inside a TooltipWrapper at an anchor's place.
// It scales in and out, plays the window sounds, closes on a tap anywhere (the
// wrapper's), on its auto-hide timer or when all tooltips are told to close.

#include "platform/scene/Ref.h"
#include "ui/framework/tooltips/TooltipPopupBase.h"

namespace Core::UI::Pref {

class TooltipWrapper;

class WrappedTooltip : public TooltipPopupBase {
public:
    Platform::Ref<TooltipWrapper> wrapper;
    bool playOpenCloseSounds = true;

    // Stores the wrapper, takes its canvas group and sets the initial state (scale 0).
    void SetWrapper(TooltipWrapper& value);
    // Concrete tooltips call Initialized in their Init first.
    void ShowTooltip() { StartTask(); }
    // Closes the tooltip when it still runs (the player may have closed it already).
    void AutoHide();

    using TooltipPopupBase::HideAndClose;
    void Show(Callback onComplete) override;
    void HideAndClose(Callback onComplete) override;
    // Destroys the wrapper with the tooltip.
    void CloseRaw() override;

protected:
    void Awake() override;
    virtual void CommonInitialState();
    // AutoHide after `seconds` of scaled game time, dropped with the object.
    void ScheduleAutoHide(float seconds);
};

}  // namespace Core::UI::Pref
