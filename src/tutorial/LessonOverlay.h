#pragma once
// How the lesson executor shows a step's bubble: the game's tutorial overlay
// (TutorialOverlayDoor), or a scripted one in tests.

#include <memory>

#include "platform/async/Task.h"
#include "tutorial/overlay/TutorialOverlayOptions.h"

namespace Core::AppModule::Tutorial {

class LessonOverlay {
public:
    using Options = std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions>;

    virtual ~LessonOverlay() = default;
    // Ends when the overlay was closed by the player's tap, hidden, or replaced.
    virtual Platform::Task<void> Show(const Options& options) = 0;
    virtual bool IsVisible() = 0;
    virtual void Hide() = 0;
};

}  // namespace Core::AppModule::Tutorial
