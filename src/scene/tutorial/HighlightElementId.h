#pragma once
// Marks a screen element or a hotel scene object (a guest, a room, a station) for the
// tutorial's highlights: a lesson, or the in-level screen at a loss, finds the element
// by its id while it is live. Coming on screen and leaving it are told on the game
// event bus, so a highlight asked for before the element existed finds it then.

#include <cstdint>

#include "common/HighlightElemId.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Camera;
class GameObject;
class ComponentRegistry;
class RectTransform;
}  // namespace Platform

namespace View::Components::TutorialKit {

class HighlightElementId : public Platform::Component {
public:
    int32_t elementId = 0;
    // The camera the element is seen through; none for the interface, or the scene's
    // first camera when useSceneCamera.
    Platform::Ref<Platform::Camera> elementCamera;
    // A scene object rather than an interface element: set when it wakes with no canvas
    // among its parents.
    bool useSceneCamera = false;
    // A scene object's box, in scene units centred on it (a room, the spot a guest
    // stands on); zero for what the object draws.
    Platform::Vector2 box{0, 0};
    // Raised by Activate: a tutorial tap on the element.
    Platform::Signal<> onActivate;

    HighlightElemId id() const { return static_cast<HighlightElemId>(elementId); }
    void SetId(HighlightElemId id) { elementId = static_cast<int32_t>(id); }
    // The element's own rectangle; none on a scene object (its box is what it draws).
    Platform::RectTransform* selfRect() const { return rect; }

    // The first element with the id that is live and active in its tree; none, and
    // always none for HighlightElemId::none.
    static HighlightElementId* GetElementOnScreen(HighlightElemId id);
    // A mark made by code on the object (its own, when it has one), with the box (zero:
    // what the object draws); an active object's coming is told on the bus with the id set.
    static HighlightElementId& Mark(Platform::GameObject& object, HighlightElemId id, Platform::Vector2 box = {0, 0});
    void Activate();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::RectTransform* rect = nullptr;
};

}  // namespace View::Components::TutorialKit

namespace View::Components {
using TutorialKit::HighlightElementId;
}
