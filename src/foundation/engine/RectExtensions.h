#pragma once
// Arithmetic on rectangles; every operation returns a new rectangle.

#include "platform/math/Vector.h"

namespace Core::Utils::Engine {

class RectExtensions {
public:
    using Rect = Platform::Rect;

    static Rect Shift(Rect r, float x, float y, float width, float height) {
        return {r.x + x, r.y + y, r.width + width, r.height + height};
    }
    static Rect ShiftX(Rect r, float x) { return Shift(r, x, 0, 0, 0); }
    static Rect ShiftY(Rect r, float y) { return Shift(r, 0, y, 0, 0); }
    // The left (lower) edge moves, the opposite edge stays.
    static Rect ShiftXAndResize(Rect r, float x) { return Shift(r, x, 0, -x, 0); }
    static Rect ShiftYAndResize(Rect r, float y) { return Shift(r, 0, y, 0, -y); }

    static Rect Expand(Rect r, float amount) { return Expand(r, amount, amount); }
    static Rect Expand(Rect r, float amountX, float amountY) {
        return Shift(r, -amountX, -amountY, 2 * amountX, 2 * amountY);
    }
    static Rect Contract(Rect r, float amount) { return Contract(r, amount, amount); }
    static Rect Contract(Rect r, float amountX, float amountY) {
        return Shift(r, amountX, amountY, -2 * amountX, -2 * amountY);
    }

    // a grown to take in b.
    static Rect Add(Rect a, Rect b);
    // Scaled (position kept) to fit w x h; with shrinkOnly a rectangle that fits stays.
    static Rect Fit(Rect r, float w, float h, bool shrinkOnly);
    // With full: b lies inside a (strictly inside on the right edge); without: they
    // overlap with a positive area.
    static bool Includes(Rect a, Rect b, bool full);

    static Rect ResetXY(Rect r) { return {0, 0, r.width, r.height}; }
    static Rect SetX(Rect r, float value) { return {value, r.y, r.width, r.height}; }
    static Rect SetY(Rect r, float value) { return {r.x, value, r.width, r.height}; }
    static Rect SetWidth(Rect r, float value) { return {r.x, r.y, value, r.height}; }
    static Rect SetHeight(Rect r, float value) { return {r.x, r.y, r.width, value}; }
    static Rect SetCenter(Rect r, float x, float y) { return SetCenterY(SetCenterX(r, x), y); }
    static Rect SetCenterX(Rect r, float value) { return SetX(r, value - r.width / 2); }
    static Rect SetCenterY(Rect r, float value) { return SetY(r, value - r.height / 2); }
};

}  // namespace Core::Utils::Engine
