/*
 * Handles a click on the wrapper in two stages: it raises onClick, then raycasts at the same
 * position and forwards the event to the first graphic that is not its own object. The stored
 * event pointer marks a click in progress and breaks the loop if forwarding leads back here.
 */
#include "ui/framework/tooltips/TooltipBehaviour.h"

#include "platform/input/PointerHandlerLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEventSystem.h"

namespace Core::UI::Pref {
namespace {

// Clears the click being handled however the handling ends.
class HandlingScope {
public:
    HandlingScope(const Platform::PointerEventData*& slot, const Platform::PointerEventData& event) : slot(slot) {
        slot = &event;
    }
    ~HandlingScope() { slot = nullptr; }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

private:
    const Platform::PointerEventData*& slot;
};

}  // namespace

void TooltipBehaviour::OnPointerClick(const Platform::PointerEventData& event) {
    // Events are told apart by address, so only the very same event object is ignored.
    if (handling == &event) return;
    HandlingScope scope(handling, event);
    // Listeners of onClick may destroy this object, so its identity is checked through a Ref
    // afterwards.
    Platform::Ref<Platform::GameObject> self(&gameObject());
    onClick.Invoke();
    for (Platform::Graphic* hit : Platform::UIEventSystem::RaycastAll(event.position)) {
        if (self && &hit->gameObject() == self.Get()) continue;
        auto* receiver = dynamic_cast<Platform::PointerClickHandler*>(
            Platform::Detail::HandlerOf<Platform::PointerClickHandler>(&hit->gameObject()));
        if (receiver) receiver->OnPointerClick(event);
        // The first foreign graphic ends the search even when it has no click handler; nothing
        // further down gets the click.
        return;
    }
}

}  // namespace Core::UI::Pref
