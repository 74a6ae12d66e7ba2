/*
 * Relays a click on the area's button as a signal that carries the area itself, so the listener
 * can read its index at the moment of the tap.
 */
#include "tutorial/highlights/HighlightArea.h"

#include "foundation/engine/InteractContext.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Components::TutorialKit {

void HighlightArea::Awake() {
    // An area without a button is left alone and never reports a tap.
    if (Core::Components::Basic::Btn* button = selfBtn.Get()) {
        button->AddInteractContextToIgnore(Core::Utils::Engine::InteractContext::tutorial);
        clicks = button->onClick.Subscribe([this] { onClick.Invoke(*this); });
    }
}

void HighlightArea::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HighlightArea>("HighlightArea")
        .Field("selfRect", &HighlightArea::selfRect)
        .Field("selfBtn", &HighlightArea::selfBtn)
        .Field("pointerIconObj", &HighlightArea::pointerIconObj);
}

}  // namespace View::Components::TutorialKit
