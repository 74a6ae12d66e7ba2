#pragma once
// A control the player presses: interactable unless switched off (or a canvas group
// above says so), drawn in one of four states by tinting its target graphic with the
// state's colour. Pointer down presses it, the release ends the press; buttons and
// toggles act on the click.

#include "platform/input/PointerHandlers.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Platform {


enum class SelectionState { normal, highlighted, pressed, disabled };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    // Tint the target graphic by the state (none leaves its colour alone).
    bool colorTint = true;

    bool interactable() const { return interactableSelf; }
    void SetInteractable(bool value);
    // Interactable, enabled on an active object, and allowed by the canvas groups above.
    bool IsInteractable() const;

    SelectionState currentSelectionState() const;
    // Draws the state anew, as after a canvas group above changed whether it lets it act.
    void RefreshState() { ApplyState(); }
    // The pointer is over it (the event system sets this for the mouse).
    void SetHighlighted(bool value);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();
    // Shows the pressed state (or ends it) without a pointer, as a submit does.
    void SetPressedState(bool value);

private:
    bool interactableSelf = true;
    bool pressed = false;
    bool highlighted = false;
    Color baseColor = Color::white();
    bool baseKnown = false;
};

}  // namespace Platform
