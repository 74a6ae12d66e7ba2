#pragma once
// Frame time, as the frame loop sets it at the start of each frame. Scaled time is
// unscaled time multiplied by the time scale: at a scale of 0, scaled waits, tweens and
// countdowns stand still.

namespace Platform {

namespace Detail {
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
};
inline TimeState timeState;
}  // namespace Detail

class Time {
public:
    // Scaled seconds of this frame.
    static float deltaTime() { return Detail::timeState.deltaTime; }
    // Real seconds of this frame.
    static float unscaledDeltaTime() { return Detail::timeState.unscaledDeltaTime; }
    // Scaled seconds since the start, at the start of this frame.
    static double time() { return Detail::timeState.time; }
    // Real seconds since the start, at the start of this frame.
    static double unscaledTime() { return Detail::timeState.unscaledTime; }
    static float timeScale() { return Detail::timeState.timeScale; }
    // Takes effect from the next frame; negative values count as 0.
    static void SetTimeScale(float scale) { Detail::timeState.timeScale = scale > 0 ? scale : 0; }
    // Frames started so far (the first frame is frame 1).
    static long long frameCount() { return Detail::timeState.frameCount; }
};

}  // namespace Platform
