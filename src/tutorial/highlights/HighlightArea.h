#pragma once
// One tappable area of the highlights layer, laid over a highlighted element, with the
// pointing hand that may bob over it. Its button works while a lesson holds the other
// buttons back.

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Core::Components::Basic {
class Btn;
}

namespace View::Components::TutorialKit {

class HighlightArea : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> selfRect;
    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::GameObject> pointerIconObj;
    // Its place in the layer's areas, set by the layer.
    int index = 0;
    Platform::Signal<HighlightArea&> onClick;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    Platform::Subscription clicks;
};

}  // namespace View::Components::TutorialKit
