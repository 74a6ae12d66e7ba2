/*
 * Derives one state from the interactable, pressed and highlighted flags and multiplies its colour
 * into the target graphic. The methods that change a flag call ApplyState afterwards, which works
 * the state out anew, so the flags stay the only source of it.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform {
namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// A graphic assigned beforehand is kept.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    interactableSelf = value;
    if (!value) pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactableSelf && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

// The order ranks the states: disabled hides a press, and a press hides the highlight.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::disabled;
    if (pressed) return SelectionState::pressed;
    if (highlighted) return SelectionState::highlighted;
    return SelectionState::normal;
}

void Selectable::SetHighlighted(bool value) {
    highlighted = value;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ApplyState();
}

// Ending the press always works; starting it needs an interactable control.
void Selectable::SetPressedState(bool value) {
    pressed = value && IsInteractable();
    ApplyState();
}

void Selectable::OnDisable() {
    pressed = highlighted = false;
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || !colorTint) return;
    // The untinted colour is captured once, so tints do not pile up: 0.5 pressed at 0.78 shows
    // 0.39, and a white normal tint brings back 0.5.
    if (!baseKnown) {
        baseColor = graphic->color;
        baseKnown = true;
    }
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::normal: tint = colors.normalColor; break;
        case SelectionState::highlighted: tint = colors.highlightedColor; break;
        case SelectionState::pressed: tint = colors.pressedColor; break;
        case SelectionState::disabled: tint = colors.disabledColor; break;
    }
    graphic->color = Times(baseColor, tint);
}

}  // namespace Platform
