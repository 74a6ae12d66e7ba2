#pragma once
// Lets pointer input, the interface's and the scene's, through only while the
// interaction gate is open (no context disabled).

namespace Core::Utils::Engine {

class InteractsInputGate {
public:
    static void Install();
};

}  // namespace Core::Utils::Engine
