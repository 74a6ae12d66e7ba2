/*
 * Clicks and submits share one path, so both respect the interactable check.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::OnPointerClick(const PointerEventData&) { OnSubmit(); }

void Button::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Platform
