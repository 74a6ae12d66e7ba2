#pragma once
// What a component implements to hear pointer events on its object's collider (or on a
// collider of a child: an event goes to the first object, from the hit one up through
// its parents, with a component that handles it).

#include "platform/math/Vector.h"

namespace Platform {

class GameObject;

struct PointerEventData {
    int pointerId = 0;        // 0 for the mouse, else the finger
    Vector2 position;         // screen pixels, y up
    Vector2 pressPosition;    // where the pointer went down
    Vector2 delta;            // since the last event of this pointer
    Vector2 scrollDelta;      // wheel units
    Vector2 worldPosition;    // the position in the world
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // the object that took the press
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace Platform
