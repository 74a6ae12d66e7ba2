/*
 * Pointer clicks, submits and calls from code all reach onClick through Press, which asks Usable
 * afresh at that moment.
 */
#include "ui/framework/buttons/Btn.h"

#include <vector>

#include "foundation/engine/Interacts.h"
#include "scene/audio/Sounds.h"

namespace Core::Components::Basic {

bool Btn::CanInteract() const {
    if (!IsInteractable()) return false;
    const std::vector<InteractContext> ignored(ignoreInteractContexts.begin(), ignoreInteractContexts.end());
    return Core::Utils::Engine::Interacts::IsEnabledInverse(ignored);
}

void Btn::Press() {
    if (Usable()) onClick.Invoke();
}

void Btn::OnSubmit() {
    Press();
    // Asked again because an onClick handler may have switched the button off, and then it gets no
    // pressed look.
    if (Usable()) SetPressedState(true);
}

void Btn::PlayButtonClickSound() { Core::Managers::Audio::Sounds::PlayButtonClick(interactable()); }

void Btn::OnPointerDown(const Platform::PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!Usable()) return;
    if (playSound) PlayButtonClickSound();
    onPointerDown.Invoke();
}

void Btn::OnPointerClick(const Platform::PointerEventData&) { Press(); }

}  // namespace Core::Components::Basic
