#pragma once
// The one full-screen layer through which every lesson step talks to the player: the
// shade with its cut-outs, the avatar with its balloon, and the closing tap. It lives
// for the whole run above the screens and popups and is reused for every step.

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::UI {
class UITask;
}

namespace View::Components::TutorialKit {

class TutorialOverlay {
public:
    // Starts the show sequence; the task finishes when this overlay starts to hide
    // (the player's closing tap, Hide, or a later Show replacing it).
    static std::shared_ptr<Core::UI::UITask> Show(const TutorialOverlayOptions& options);
    static void Hide();
    // The overlay's object is active (from a show's start to the end of its fade-out).
    static bool IsVisible();
    static void Destroy();
    // True from an overlay's set-up until its fade-out ended; notifies on every set.
    static Platform::ReactiveProperty<bool>& IsShowing();
};

}  // namespace View::Components::TutorialKit
