/*
 * Makes pointer input ask Interacts anew at each gate check, and leaves the interface's event
 * system without a gate.
 */
#include "foundation/engine/InteractsInputGate.h"

#include "foundation/engine/Interacts.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/UIEventSystem.h"

namespace Core::Utils::Engine {

void InteractsInputGate::Install() {
    Platform::PointerInput::SetGate([] { return Interacts::IsEnabled(); });
    Platform::UIEventSystem::SetGate(nullptr);
}

}  // namespace Core::Utils::Engine
