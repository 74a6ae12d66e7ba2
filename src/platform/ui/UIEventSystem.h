#pragma once
// Delivers pointer events to the interface first: a press goes to the top graphic
// under the pointer that takes raycasts (in draw order: canvas layer and order, then
// the later in the hierarchy), and from it up through its parents to the first
// component that handles the event. Graphics under a canvas group that does not block
// raycasts, or outside their masks, are passed over; a press that hits no graphic goes
// on to the world's colliders (PointerInput). A drag ends without a click. While the
// gate answers false, presses, clicks and the wheel reach no one; a gesture already
// going on still moves and ends.

#include <functional>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

class Graphic;

class UIEventSystem {
public:
    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId, Vector2 screen);
    static void Scroll(Vector2 screen, Vector2 delta);

    // The graphics under a screen point that take raycasts, the top one first.
    static std::vector<Graphic*> RaycastAll(Vector2 screen);
    // Whether the point is over the interface (a press there does not reach the world).
    static bool IsPointerOverUI(Vector2 screen) { return !RaycastAll(screen).empty(); }

    static void SetGate(std::function<bool()> gate);
    static void SetDragThreshold(float pixels);
    static void Reset();
};

}  // namespace Platform
