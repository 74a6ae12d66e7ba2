/*
 * Reduces pointer events to a finger count and a point, and feeds them to one gesture step that
 * compares the count with the previous one to tell press, drag, finger lifted and release apart. A
 * release leaves a slide speed, and a quick second press sets a zoom flag; Update plays both out
 * over the following frames. World positions depend on where the camera is now, so the step relies
 * on the move callback having taken effect before the next event.
 */
#include "scene/camera/DragZoomCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/log/Requirements.h"
#include "platform/camera/Camera.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace World::Core {

using Platform::Vector2;

Platform::Camera& DragZoomCamera::cam() const {
    return *::Core::Utils::Requirements::RequireNotNull(camera, "camera is null");
}

void DragZoomCamera::Awake() { camera = ::Core::Utils::Requirements::RequireNotNull(GetComponent<Platform::Camera>(), "camera is null"); }

void DragZoomCamera::SetInteractive(bool value) {
    interactive_ = value;
    if (inputCollider) inputCollider->SetEnabled(value);
    // Cleared when switching on as well, so no old slide resumes.
    slide = {};
    if (value) return;
    // A release that comes while switched off is not heard: end the gesture here, so
    // the spring of the hotel camera is not held back by a drag that never ends.
    prevTouchesCount = 0;
    lastDelta = {};
    isZoom = false;
    dragMode_.SetValue(false);
}

Vector2 DragZoomCamera::ToWorld(Vector2 screen) const { return cam().ScreenToWorldPoint({screen.x, screen.y, 0}).xy(); }

float DragZoomCamera::FingersDistance() const {
    const auto touches = Platform::PointerInput::touches();
    // With fewer than two fingers the starting distance is returned, which makes the pinch change
    // 0.
    if (touches.size() < 2) return startDistance;
    return Vector2::Distance(ToWorld(touches[0].position), ToWorld(touches[1].position));
}

int DragZoomCamera::TouchesOf(const Platform::PointerEventData&) {
    // At least 1, because 0 means release in GestureStep and a press or drag may come with no
    // touches listed.
    return std::max(1, Platform::PointerInput::touchCount());
}

void DragZoomCamera::OnPointerDown(const Platform::PointerEventData& event) {
    if (interactive_) GestureStep(TouchesOf(event), event.position);
}

void DragZoomCamera::OnDrag(const Platform::PointerEventData& event) {
    if (interactive_) GestureStep(TouchesOf(event), event.position);
}

void DragZoomCamera::OnPointerUp(const Platform::PointerEventData& event) {
    // The released pointer is no longer among the touches: none left is the last one up.
    if (interactive_ && Platform::PointerInput::touchCount() == 0) GestureStep(0, event.position);
}

void DragZoomCamera::OnScroll(const Platform::PointerEventData& event) {
    // Scrolling by +1 gives -0.5, a smaller orthographic size, which is a zoom in.
    if (interactive_ && onOrthoCamera) onOrthoCamera(-scrollOrthoMul * event.scrollDelta.y);
}

void DragZoomCamera::GestureStep(int touches, Vector2 eventPosition) {
    const double now = Platform::Time::time();
    Vector2 point = eventPosition;
    if (touches > 1) {
        const auto all = Platform::PointerInput::touches();
        if (!all.empty()) {
            point = {};
            // Several fingers act as one at their centre: (100, 200) and (300, 400) give (200,
            // 300).
            for (const auto& touch : all) point += touch.position;
            point = point / float(all.size());
        }
    }
    if (touches > 0 && touches > prevTouchesCount) {
        // A new finger shifts the centre, so the anchor is taken afresh; otherwise the view would
        // jump.
        startPos = ToWorld(point);
        slide = {};
        lastDelta = {};
        if (touches == 1) CheckDoubleTap();
        if (touches > 1) startDistance = FingersDistance();
    } else if (touches > 0 && touches == prevTouchesCount) {
        dragMode_.SetValue(true);
        // The anchor is the world point that was grabbed. If it is at x = 5 and the finger is now
        // over x = 3, the camera moves by +2 and 5 is under the finger again, so the next delta
        // counts only new movement.
        const Vector2 delta = startPos - ToWorld(point);
        if (onMoveCamera) onMoveCamera(delta);
        lastDelta = delta;
        lastDeltaTime = now;
        if (touches > 1) {
            const float distance = FingersDistance();
            // Spreading the fingers from 4 to 5 world units asks for -0.25. Zooming in shrinks
            // their world distance again, so the change dies out as it nears the starting
            // distance.
            if (std::abs(distance - startDistance) >= startPinchZoomThreshold && onOrthoCamera)
                onOrthoCamera(-(distance - startDistance) * pinchZoomSpeed);
        }
    } else if (touches > 0) {
        // A finger was lifted but others remain: the anchor moves to the new centre, offset by the
        // last delta, so the motion carries on without a jump.
        startPos = ToWorld(point) + lastDelta;
        lastDeltaTime = now;
        if (touches > 1) startDistance = FingersDistance();
    } else {
        const double dt = now - lastDeltaTime;
        // The last delta over the time since then is the flick speed: 0.2 units in 0.02 s slides
        // at 10 units per second. A zero interval gives no slide, avoiding a division by zero.
        slide = std::abs(dt) <= std::numeric_limits<float>::min() ? Vector2{} : lastDelta / float(dt);
        lastDelta = {};
        dragMode_.SetValue(false);
    }
    prevTouchesCount = touches;
}

void DragZoomCamera::CheckDoubleTap() {
    const double now = Platform::Time::time();
    // The second press starts the zoom and clears the mark, so a third press begins a new pair. A
    // press that comes too late counts as a new first one.
    if (wasClick && now - firstClickTime <= doubleTapInterval) {
        wasClick = false;
        isZoom = true;
        return;
    }
    wasClick = true;
    firstClickTime = now;
}

void DragZoomCamera::Update() {
    const float dt = Platform::Time::deltaTime();
    if (slide != Vector2{}) {
        if (onMoveCamera) onMoveCamera(slide * dt);
        // Raising the factor to dt makes the decay independent of frame rate: a speed of 10 is
        // about 0.32 after half a second. Scaling alone would not bring it to rest, hence the
        // cut-off below.
        slide = slide * std::pow(slideTeardown, dt);
        if (slide.Magnitude() <= minSlide) slide = {};
    }
    if (isZoom) {
        if (cam().orthographicSize <= doubleClickTargetOrtho) {
            isZoom = false;
        } else {
            if (onOrthoCamera) onOrthoCamera(-doubleTapZoomSpeed * dt);
            // The step is a share of the distance left, so the camera slows as it nears the tapped
            // point.
            if (onMoveCamera) onMoveCamera((startPos - cam().position()) * doubleTapMoveSpeed * dt);
        }
    }
    // Ends a gesture of several fingers whose last release did not arrive as an event; the
    // position is not used on release.
    if (prevTouchesCount > 1 && Platform::PointerInput::touchCount() == 0) GestureStep(0, {});
}

}  // namespace World::Core
