#include "foundation/engine/RectExtensions.h"

#include <algorithm>

namespace Core::Utils::Engine {

Platform::Rect RectExtensions::Add(Rect a, Rect b) {
    // Edge by edge, each set from the current rectangle: xMin, xMax, yMin, yMax.
    if (b.xMin() < a.xMin()) a = {b.xMin(), a.y, a.xMax() - b.xMin(), a.height};
    if (b.xMax() > a.xMax()) a = {a.x, a.y, b.xMax() - a.x, a.height};
    if (b.yMin() < a.yMin()) a = {a.x, b.yMin(), a.width, a.yMax() - b.yMin()};
    if (b.yMax() > a.yMax()) a = {a.x, a.y, a.width, b.yMax() - a.y};
    return a;
}

Platform::Rect RectExtensions::Fit(Rect r, float w, float h, bool shrinkOnly) {
    if (shrinkOnly && r.width <= w && r.height <= h) return r;
    // A rectangle without any size has no proportions to keep.
    if (r.width == 0 && r.height == 0) return r;
    const float factor = std::min(w / r.width, h / r.height);
    return {r.x, r.y, r.width * factor, r.height * factor};
}

bool RectExtensions::Includes(Rect a, Rect b, bool full) {
    if (full) return a.xMin() <= b.xMin() && a.xMax() > b.xMax() && a.yMin() <= b.yMin() && a.yMax() >= b.yMax();
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace Core::Utils::Engine
