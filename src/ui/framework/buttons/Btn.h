#pragma once
// The game's button. The click sound plays the moment a finger goes down on it, the
// action (onClick) on the completed click: a finger that slides off before lifting
// hears the sound and nothing follows. A button works only while it is interactable
// and the interaction gate lets it through: every context that is disabled now must be
// one this button ignores (the tutorial's own buttons ignore `tutorial`). Repeated
// taps each raise onClick. (Only the primary button reaches the interface: the window
// passes on the left mouse button and touches alone.)

#include <set>

#include "foundation/engine/InteractContext.h"
#include "platform/reactive/Signal.h"
#include "platform/ui/Selectable.h"

namespace Core::Components::Basic {

class Btn : public Platform::Selectable, public Platform::PointerClickHandler {
public:
    using InteractContext = Core::Utils::Engine::InteractContext;

    bool playSound = true;
    std::set<InteractContext> ignoreInteractContexts;
    // Raised by a completed click, a submit or Press.
    Platform::Signal<> onClick;
    // Raised when a finger goes down on a usable button.
    Platform::Signal<> onPointerDown;

    void AddInteractContextToIgnore(InteractContext context) { ignoreInteractContexts.insert(context); }
    void RemoveInteractContextFromIgnore(InteractContext context) { ignoreInteractContexts.erase(context); }

    // Interactable (its own flag and the canvas groups above) and let through by the gate.
    bool CanInteract() const;
    // Raises onClick when the button is active and can interact.
    void Press();
    // The keyboard's or controller's confirm: Press, then the pressed look (kept until
    // the next pointer release).
    void OnSubmit();
    virtual void PlayButtonClickSound();

    void OnPointerDown(const Platform::PointerEventData& event) override;
    void OnPointerClick(const Platform::PointerEventData& event) override;

private:
    bool Usable() const { return isActiveAndEnabled() && CanInteract(); }
};

}  // namespace Core::Components::Basic
