/*
 * Gives an anchored tooltip its scale animations, window sounds, timed closing and shared end with
 * its wrapper. Awake sets the animations, SetWrapper links the wrapper and shrinks the tooltip to
 * nothing, and the overrides add sound or cleanup around the base popup's own steps.
 */
#include "ui/framework/tooltips/WrappedTooltip.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/tooltips/TooltipAnimations.h"
#include "ui/framework/tooltips/TooltipWrapper.h"

namespace Core::UI::Pref {

using Core::Managers::Audio::Sounds;

void WrappedTooltip::Awake() {
    showAnim = [](TooltipPopupBase& popup, Callback done) {
        TooltipAnimations::ScaleShow(popup.gameObject(), popup.transform(), std::move(done));
    };
    hideAnim = [](TooltipPopupBase& popup, Callback done) {
        TooltipAnimations::ScaleHide(popup.gameObject(), popup.transform(), std::move(done));
    };
}

void WrappedTooltip::SetWrapper(TooltipWrapper& value) {
    wrapper = &value;
    canvasGroup = value.selfGroup;
    CommonInitialState();
}

// Zero scale keeps the tooltip invisible until something scales it up. SetWrapper calls this last,
// so an override can already use the wrapper and the canvas group.
void WrappedTooltip::CommonInitialState() { transform().SetLocalScale({0, 0, 0}); }

void WrappedTooltip::AutoHide() {
    // A timer that fires when the tooltip is not running has no effect.
    if (state() == State::running) HideAndClose();
}

void WrappedTooltip::ScheduleAutoHide(float seconds) {
    Platform::Ref<WrappedTooltip> self(this);
    TooltipAnimations::After(gameObject(), seconds, [self] {
        if (auto* tooltip = self.Get()) tooltip->AutoHide();
    });
}

void WrappedTooltip::Show(Callback onComplete) {
    TooltipPopupBase::Show(std::move(onComplete));
    if (playOpenCloseSounds) Sounds::PlayWindowOpened();
}

void WrappedTooltip::HideAndClose(Callback onComplete) {
    // Taken before the base call changes the state, so closing twice sounds once.
    const bool wasClosing = IsFinishingOrFinished();
    TooltipPopupBase::HideAndClose(std::move(onComplete));
    if (!wasClosing && playOpenCloseSounds) Sounds::PlayWindowClosed();
}

void WrappedTooltip::CloseRaw() {
    TooltipPopupBase::CloseRaw();
    if (auto* w = wrapper.Get()) Platform::GameObject::Destroy(&w->gameObject());
}

}  // namespace Core::UI::Pref
