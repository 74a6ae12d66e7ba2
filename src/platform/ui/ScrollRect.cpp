/*
 * Moves the content by pointer, wheel, inertia and spring, measuring both boxes in the view's
 * space. Each handler proposes a position, CalculateOffset tells how far it strays from the edges,
 * and SetContentAnchoredPosition applies it and signals the change. A press records where pointer
 * and content started, and drags are computed from that. LateUpdate measures the speed while
 * dragging and spends it after the release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

// Turns an overstretch into the smaller distance shown, with the same sign and always short of the
// view's size: 100 past the edge of a 100 view shows about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Steps a damped spring toward the target; exp approximates the decay e^-x. The velocity is read
// and written back, so the caller must keep it between frames. dt must be above zero, as the
// overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Going from 0 to 10, an output of 10.5 has passed the target: it becomes 10 and the velocity
    // 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Without a viewport its own transform must be a RectTransform, or the reference cast throws.
RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) return *view;
    return dynamic_cast<RectTransform&>(transform());
}

Rect ScrollRect::ViewBounds() const { return viewRect().rect(); }

// Takes the extremes of all four corners, so rotated or scaled content still yields an upright
// box. Without content the box is empty.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    RectTransform& view = viewRect();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& corner : corners) {
        Vector3 p = view.InverseTransformPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect bounds{x0, y0, x1 - x0, y1 - y0};
    const Rect v = ViewBounds();
    // Content smaller than the view counts as the view's size around its pivot.
    if (bounds.width < v.width) {
        // Content 100 wide with pivot 0.5 in a 300 view: the left edge moves 100 left and the
        // width becomes 300.
        bounds.x -= (v.width - bounds.width) * c->pivot().x;
        bounds.width = v.width;
    }
    if (bounds.height < v.height) {
        bounds.y -= (v.height - bounds.height) * c->pivot().y;
        bounds.height = v.height;
    }
    return bounds;
}

// With content 500 wide in a 200 view, 300 is hidden; a left edge 150 beyond the view's gives 0.5.
// Content pulled past an edge gives values outside 0..1. With nothing hidden the division is
// avoided and the result is 0 or 1.
Vector2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
        float offset = axis == 0 ? view.xMin() - bounds.xMin() : view.yMin() - bounds.yMin();
        At(out, axis) = hidden > 0.001f ? offset / hidden : (offset > 0.001f ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// The inverse of normalizedPosition: 0.5 with 300 hidden puts the content's low edge 150 below the
// view's. Movement is stopped so that inertia does not carry the content off the position just
// set.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    float minPosition = (axis == 0 ? view.xMin() : view.yMin()) - value * hidden;
    float shift = minPosition - (axis == 0 ? bounds.xMin() : bounds.yMin());
    if (std::abs(shift) <= 0.001f) return;
    Vector2 position = c->anchoredPosition();
    At(position, axis) += shift;
    SetContentAnchoredPosition(position);
    StopMovement();
}

// Gives the correction to add after moving by delta, zero where no edge is crossed. With the view
// at 0..200 and content at 0..500, a delta of 30 leaves a gap of 30 on the left and gives -30.
// Since ContentBounds is at least as large as the view, two opposite edges cannot both show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::unrestricted || !content.Get()) return offset;
    // A view scaled to nothing (a screen's opening animation from scale 0) cannot measure
    // its content: it is not clamped until it can.
    const Vector3 scale = viewRect().lossyScale();
    if (std::abs(scale.x) < 1e-4f || std::abs(scale.y) < 1e-4f) return offset;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    if (horizontal) {
        float min = bounds.xMin() + delta.x, max = bounds.xMax() + delta.x;
        if (min > view.xMin()) offset.x = view.xMin() - min;
        else if (max < view.xMax()) offset.x = view.xMax() - max;
    }
    if (vertical) {
        float min = bounds.yMin() + delta.y, max = bounds.yMax() + delta.y;
        if (max < view.yMax()) offset.y = view.yMax() - max;
        else if (min > view.yMin()) offset.y = view.yMin() - min;
    }
    return offset;
}

// Every move of the content in this class passes through here. A locked axis keeps its present
// value, and an unchanged position sends no signal.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    Vector2 world = Canvas::ScreenToWorld(screen);
    return viewRect().InverseTransformPoint({world.x, world.y, 0}).xy();
}

// Clearing the speed lets a press catch content that is still moving.
void ScrollRect::OnPointerDown(const PointerEventData& event) {
    if (!isActiveAndEnabled() || !content.Get()) return;
    speed = {};
    dragging = true;
    pointerStart = PointerInView(event.position);
    contentStart = content->anchoredPosition();
}

void ScrollRect::OnPointerUp(const PointerEventData&) { dragging = false; }

// Starting from the press each time, instead of adding up steps, keeps the rubber reduction from
// compounding.
void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* c = content.Get();
    if (!dragging || !isActiveAndEnabled() || !c) return;
    Vector2 position = contentStart + (PointerInView(event.position) - pointerStart);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::elastic) {
        const Rect view = ViewBounds();
        // The position is at the edge by now, and this lets it out again by the reduced amount: an
        // offset of -100 in a 100 view ends 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c) return;
    // A wheel step of +1 in y moves the content down by scrollSensitivity, bringing what lies
    // above into view.
    Vector2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    // On a single axis the stronger wheel direction drives it: x 3 and y -1 scroll vertically by
    // 3.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (movementType == MovementType::clamped) position = position + CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging = false;
    speed = {};
    // Otherwise a move made while disabled would be measured as speed in a later drag.
    hasPrevious = false;
}

// Unscaled time keeps the scrolling independent of the time scale. Nothing runs without elapsed
// time, since the speed and the spring divide by dt.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset({});
    if (!dragging && (offset != Vector2{} || speed != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::elastic && At(offset, axis) != 0) {
                float v = At(speed, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
                // Speeds below one unit per second become zero, so the movement ends instead of
                // creeping on.
                At(speed, axis) = std::abs(v) < 1 ? 0 : v;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: 1000 at a rate of
                // 0.135 is 135 after one second, however many frames that took.
                At(speed, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(At(speed, axis)) < 1) At(speed, axis) = 0;
                At(position, axis) += At(speed, axis) * dt;
            } else {
                At(speed, axis) = 0;
            }
        }
        if (movementType == MovementType::clamped) position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && hasPrevious) {
        // Blends toward the latest speed to smooth out uneven pointer steps: a frame of 0.016 s
        // moves it 16% of the way, one of 0.1 s or more takes it over entirely.
        Vector2 fresh = (c->anchoredPosition() - previousPosition) * (1 / dt);
        speed = Vector2::Lerp(speed, fresh, std::min(1.0f, dt * 10));
    }
    // Stored last, so the next difference starts from where this frame left the content.
    previousPosition = c->anchoredPosition();
    hasPrevious = true;
}

}  // namespace Platform
