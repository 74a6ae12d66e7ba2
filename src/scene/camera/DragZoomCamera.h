#pragma once
// Turns touches and the mouse wheel over the hotel into camera moves and zoom changes:
// a one-finger drag, a two-finger pinch (dragging the fingers' centre), the wheel, a
// slide that carries on after a flick and dies away, and a double tap that zooms in
// towards the tapped point. It moves nothing itself: it reports world deltas to
// onMoveCamera and zoom deltas to onOrthoCamera, which the hotel camera applies within
// its bounds. Pointer events come through `inputCollider`, a box over the whole view.

#include <functional>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerHandlers.h"
#include "platform/math/Vector.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace World::Core {

class DragZoomCamera : public Platform::Component,
                       public Platform::PointerDownHandler,
                       public Platform::PointerUpHandler,
                       public Platform::DragHandler,
                       public Platform::ScrollHandler {
public:
    static constexpr float doubleTapInterval = 0.3f;
    static constexpr float doubleTapZoomSpeed = 20;  // size units per second
    static constexpr float doubleTapMoveSpeed = 2.5f;

    Platform::Ref<Platform::BoxCollider2D> inputCollider;
    float minSlide = 0.04f;        // world units per second
    float slideTeardown = 0.001f;  // the slide speed's factor per second
    float startPinchZoomThreshold = 0.01f;
    float pinchZoomSpeed = 0.25f;
    float scrollOrthoMul = 0.5f;

    std::function<void(Platform::Vector2)> onMoveCamera;
    std::function<void(float)> onOrthoCamera;
    // The zoom at which a double-tap zoom stops; the hotel camera sets it.
    float doubleClickTargetOrtho = 0;

    Platform::Camera& cam() const;
    bool interactive() const { return interactive_; }
    // Off, the collider takes no events, a running slide stops and a gesture under way
    // ends, so a later switch on starts from no fingers.
    void SetInteractive(bool value);
    const Platform::ReadOnlyReactiveProperty<bool>& dragMode() const { return dragMode_; }
    Platform::Vector2 slideEffect() const { return slide; }
    void StopSlide() { slide = {}; }
    bool isDoubleTapZooming() const { return isZoom; }

    void OnPointerDown(const Platform::PointerEventData& event) override;
    void OnDrag(const Platform::PointerEventData& event) override;
    void OnPointerUp(const Platform::PointerEventData& event) override;
    void OnScroll(const Platform::PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void GestureStep(int touches, Platform::Vector2 eventPosition);
    void CheckDoubleTap();
    Platform::Vector2 ToWorld(Platform::Vector2 screen) const;
    // The world distance between the first two fingers.
    float FingersDistance() const;
    static int TouchesOf(const Platform::PointerEventData& event);

    Platform::Camera* camera = nullptr;
    bool interactive_ = true;
    Platform::ReactiveProperty<bool> dragMode_{false};
    Platform::Vector2 slide;
    Platform::Vector2 startPos;
    Platform::Vector2 lastDelta;
    double lastDeltaTime = 0;
    int prevTouchesCount = 0;
    float startDistance = 0;
    bool wasClick = false;
    bool isZoom = false;
    double firstClickTime = 0;
};

}  // namespace World::Core
