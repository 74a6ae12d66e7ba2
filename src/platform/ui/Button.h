#pragma once
// A selectable that raises onClick on a click (or a submit) while it is interactable.

#include "platform/reactive/Signal.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class Button : public Selectable, public PointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    // The keyboard's or a script's press.
    void OnSubmit();
};

}  // namespace Platform
