#pragma once
// A view that moves its content inside a viewport: dragged by the pointer, scrolled
// by the wheel, on one axis or both. Elastic content springs back to the viewport's
// edges when pulled past them (and gives less the further it is pulled); clamped
// content stops at them. Released content keeps moving with its speed and slows down
// (inertia). The normalized position runs 0..1 along each axis: 0 the left or bottom
// end of the content in view, 1 the right or top end.

#include "platform/input/PointerHandlers.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Platform {


class ScrollRect : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public DragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { unrestricted, elastic, clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the speed left after a second
    float scrollSensitivity = 30;     // canvas units per wheel step
    Signal<Vector2> onValueChanged;

    RectTransform& viewRect() const;
    Vector2 velocity() const { return speed; }
    void SetVelocity(Vector2 value) { speed = value; }
    void StopMovement() { speed = {}; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // The content's box in the viewport's space, grown to the viewport when smaller.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetNormalizedPositionOnAxis(float value, int axis);
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    Vector2 PointerInView(Vector2 screen) const;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 speed;
    Vector2 previousPosition;
    bool hasPrevious = false;
};

}  // namespace Platform
