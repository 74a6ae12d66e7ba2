#pragma once
// Turns pointer events (the window's mouse and touches, or a test's taps) into calls
// on the scene's pointer handlers. A press goes to what is drawn on top under the
// pointer among the enabled box colliders (by sorting layer, order and depth, then the
// later in scene order); the move of a pressed pointer beyond the drag threshold
// starts a drag, and each move then calls the drag handler taken at the press; the
// release calls the up handler of the press, and the click handler when the release is
// over the object that took the press. The wheel scrolls what is under the pointer.
//
// The gate (installed by the game: its interaction contexts) is asked at each press,
// scroll and click; while it answers false they reach no one. A gesture already going
// on still moves and ends, so handlers can finish it.

#include <functional>
#include <map>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/math/Vector.h"

namespace Platform {

class BoxCollider2D;

struct Touch {
    int fingerId = 0;
    Vector2 position;
};

class PointerInput {
public:
    // The mouse is pointer 0, fingers are 1 and on (as the window numbers them).
    static constexpr int mouseId = 0;

    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);
    static void Scroll(Vector2 screen, Vector2 delta);

    // The colliders under a screen point, the top one first.
    static std::vector<BoxCollider2D*> RaycastAll(Vector2 screen);

    // The fingers down now (the mouse is not one), in the order they went down.
    static int touchCount();
    static std::vector<Touch> touches();
    static bool mousePressed();

    // Screen to world (set by the camera; the identity until then).
    static void SetScreenToWorld(std::function<Vector2(Vector2)> convert);
    static void SetGate(std::function<bool()> gate);
    static void SetDragThreshold(float pixels);

    // Forgets the pointers that are down (also done by FrameLoop::Reset); the gate and
    // the conversion stay.
    static void Reset();
};

}  // namespace Platform
