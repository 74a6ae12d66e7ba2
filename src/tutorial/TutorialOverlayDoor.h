#pragma once
// The game's tutorial overlay as the lesson executor shows it: Show waits for the
// overlay's UI task to reach the end of its queue.

#include "tutorial/LessonOverlay.h"

namespace Core::AppModule::Tutorial {

class TutorialOverlayDoor final : public LessonOverlay {
public:
    Platform::Task<void> Show(const Options& options) override;
    bool IsVisible() override;
    void Hide() override;
};

}  // namespace Core::AppModule::Tutorial
