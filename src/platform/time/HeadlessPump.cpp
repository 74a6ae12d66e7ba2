#include "platform/time/HeadlessPump.h"

#include "platform/time/FrameLoop.h"

namespace Platform {

void HeadlessPump::Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(frameStep);
}

int HeadlessPump::Advance(float seconds) {
    int frames = 0;
    if (frameStep <= 0) return frames;
    double passed = 0;
    // A hair of tolerance, so 1 s at a step of 0.1 is 10 frames, not 11.
    while (passed + 1e-6 < seconds) {
        FrameLoop::RunFrame(frameStep);
        passed += frameStep;
        ++frames;
    }
    return frames;
}

bool HeadlessPump::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        FrameLoop::RunFrame(frameStep);
    }
    return condition();
}

}  // namespace Platform
