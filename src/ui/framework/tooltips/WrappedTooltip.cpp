#include "ui/framework/tooltips/WrappedTooltip.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "scene/audio/Sounds.h"
#include "ui/framework/tooltips/TooltipAnimations.h"
#include "ui/framework/tooltips/TooltipWrapper.h"

namespace Core::UI::Pref {

using Core::Managers::Audio::Sounds;

void WrappedTooltip::InitBindings() {
    showAnim = [](BasePopup& popup, Done done) {
        TooltipAnimations::ScaleShow(popup.gameObject(), popup.transform(), std::move(done));
    };
    hideAnim = [](BasePopup& popup, Done done) {
        TooltipAnimations::ScaleHide(popup.gameObject(), popup.transform(), std::move(done));
    };
}

void WrappedTooltip::SetWrapper(TooltipWrapper& value) {
    wrapper = &value;
    canvasGroup = value.selfGroup;
    CommonInitialState();
}

void WrappedTooltip::CommonInitialState() { transform().SetLocalScale({0, 0, 0}); }

void WrappedTooltip::AutoHide() {
    if (state() == UITaskState::running) HideAndClose();
}

void WrappedTooltip::ScheduleAutoHide(float seconds) {
    Platform::Ref<WrappedTooltip> self(this);
    TooltipAnimations::After(gameObject(), seconds, [self] {
        if (auto* tooltip = self.Get()) tooltip->AutoHide();
    });
}

void WrappedTooltip::Show(Done onComplete) {
    BasePopup::Show(std::move(onComplete));
    if (playOpenCloseSounds) Sounds::PlayWindowOpened();
}

void WrappedTooltip::HideAndClose(Done onComplete) {
    const bool wasClosing = IsFinishingOrFinished();
    BasePopup::HideAndClose(std::move(onComplete));
    if (!wasClosing && playOpenCloseSounds) Sounds::PlayWindowClosed();
}

void WrappedTooltip::CloseRaw() {
    Platform::Ref<TooltipWrapper> held = wrapper;
    BasePopup::CloseRaw();
    if (auto* w = held.Get()) Platform::GameObject::Destroy(&w->gameObject());
}

}  // namespace Core::UI::Pref
