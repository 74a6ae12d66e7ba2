#pragma once
// Lets the scene's pointer input through only while the interaction gate is open
// (no context disabled).

namespace Core::Utils::Engine {

class InteractsInputGate {
public:
    static void Install();
};

}  // namespace Core::Utils::Engine
