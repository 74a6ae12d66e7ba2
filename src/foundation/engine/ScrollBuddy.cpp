/*
 * Subscribes on Awake and looks the scroll view up at each notification, so an object without one
 * is passed over.
 */
#include "foundation/engine/ScrollBuddy.h"

#include "foundation/engine/Interacts.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Core::Utils::Engine {

void ScrollBuddy::Awake() {
    subscription = Interacts::Subscribe([this](bool enabled) {
        if (auto* scroll = GetComponent<::Platform::ScrollRect>()) scroll->SetEnabled(enabled);
    });
}

}  // namespace Core::Utils::Engine
