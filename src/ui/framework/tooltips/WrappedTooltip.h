#pragma once
// An anchored tooltip: a template shown inside a TooltipWrapper at an anchor's place.
// A popup of its own (BasePopup) that never waits in the queue: it starts itself,
// scales in and out, plays the window sounds, closes on a tap anywhere (the
// wrapper's), on its auto-hide timer or when all tooltips are told to close.

#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"

namespace Core::UI::Pref {

class TooltipWrapper;

class WrappedTooltip : public BasePopup {
public:
    Platform::Ref<TooltipWrapper> wrapper;
    bool playOpenCloseSounds = true;

    // Stores the wrapper, takes its canvas group and sets the initial state (scale 0).
    void SetWrapper(TooltipWrapper& value);
    // Concrete tooltips call Initialized in their Init first.
    void ShowTooltip() { StartTask(); }
    // Closes the tooltip when it still runs (the player may have closed it already).
    void AutoHide();

    using BasePopup::HideAndClose;
    void Show(Done onComplete) override;
    void HideAndClose(Done onComplete) override;
    // Destroys the wrapper with the tooltip.
    void CloseRaw() override;

protected:
    void InitBindings() override;
    virtual void CommonInitialState();
    // AutoHide after `seconds` of scaled game time, dropped with the object.
    void ScheduleAutoHide(float seconds);
};

}  // namespace Core::UI::Pref
