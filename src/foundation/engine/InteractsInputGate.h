#pragma once
// Lets the player's taps on the world (the scene's colliders) through only while the
// interaction gate is open (no context disabled). The interface is not gated here:
// its buttons ask the gate themselves, each with the contexts it ignores, so that a
// lesson's own buttons keep working while the lesson has switched the rest off.

namespace Core::Utils::Engine {

class InteractsInputGate {
public:
    static void Install();
};

}  // namespace Core::Utils::Engine
