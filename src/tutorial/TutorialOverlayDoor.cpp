/*
 * Passes the executor's overlay calls on to the static functions of TutorialOverlay and keeps no
 * state of its own.
 */
#include "tutorial/TutorialOverlayDoor.h"

#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/tasks/UITaskTools.h"

namespace Core::AppModule::Tutorial {

using View::Components::TutorialKit::TutorialOverlay;

Platform::Task<void> TutorialOverlayDoor::Show(const Options& options) {
    // options is dereferenced here, so the caller must pass one that holds a value.
    auto task = TutorialOverlay::Show(*options);
    Platform::Task<void> closed = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    co_await closed;
}

bool TutorialOverlayDoor::IsVisible() { return TutorialOverlay::IsVisible(); }

void TutorialOverlayDoor::Hide() { TutorialOverlay::Hide(); }

}  // namespace Core::AppModule::Tutorial
