#pragma once
// Drives the frame loop without a window, a fixed step per frame, so tests and tools
// advance time deterministically.

#include <functional>

namespace Platform {

class HeadlessPump {
public:
    explicit HeadlessPump(float step = 1.0f / 60.0f) : frameStep(step) {}

    float step() const { return frameStep; }
    void SetStep(float step) { frameStep = step; }

    // Runs `count` frames of the step.
    void Frames(int count = 1);
    // Runs frames until at least `seconds` of real time have passed; returns the count.
    int Advance(float seconds);
    // Runs frames until the condition holds (checked before each frame) or `maxFrames`
    // ran; true when it holds.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

private:
    float frameStep;
};

}  // namespace Platform
