/*
 * Subscribes on Awake and passes each change of the gate to the selectable found at that moment,
 * if there is one.
 */
#include "foundation/engine/SelectableBuddy.h"

#include "foundation/engine/Interacts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace Core::Utils::Engine {

void SelectableBuddy::Awake() {
    subscription = Interacts::Subscribe([this](bool enabled) {
        if (auto* selectable = GetComponent<::Platform::Selectable>()) selectable->SetInteractable(enabled);
    });
}

}  // namespace Core::Utils::Engine
