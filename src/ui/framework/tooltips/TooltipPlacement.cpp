/*
 * Computes the placement of a flexible tooltip in two independent steps. ChooseDirection works in
 * screen space: it builds a candidate for the requested side, tests it against the screen and goes
 * through the alternatives if it fails. BodyPosition then works in local space and places the
 * body's centre relative to an arrow that is already positioned. The direction names the side of
 * the body that carries the arrow, so Top puts the body below the source.
 */
#include "ui/framework/tooltips/TooltipPlacement.h"

#include <algorithm>
#include <cmath>

namespace Core::UI::Pref::Tooltips::TooltipPlacement {
namespace {

using Platform::Rect;
using Platform::Vector2;

// One axis of a region against [0, size]: nothing when it lies wholly beyond.
float ClippedExtent(float min, float max, float size) {
    if (min > size || max < 0) return 0;
    // An extent from -20 to 100 on a size of 80 leaves 80 - 0 = 80.
    return std::min(max, size) - std::max(min, 0.0f);
}

}  // namespace

Candidate CandidateFor(TooltipArrowDirection direction, const ScreenMeasures& m, const FlexibleTooltipData& data) {
    const float sw = m.sourceTR.x - m.sourceTL.x, sh = m.sourceTL.y - m.sourceBL.y;
    const float aw = m.arrowWidth, ah = m.arrowHeight, bw = m.bodyWidth, bh = m.bodyHeight, px = m.arrowPivotX;
    const float ox = data.offset.x, oy = data.offset.y;
    Vector2 p, relative;
    switch (direction) {
        case TooltipArrowDirection::Top: p = {m.sourceBL.x + sw / 2, m.sourceBR.y}; relative = {ox, oy}; break;
        case TooltipArrowDirection::Bottom: p = {m.sourceBL.x + sw / 2, m.sourceTR.y}; relative = {-ox, -oy}; break;
        case TooltipArrowDirection::Left: p = {m.sourceBR.x, m.sourceBR.y + sh / 2}; relative = {-oy, -ox}; break;
        case TooltipArrowDirection::Right: p = {m.sourceBL.x, m.sourceBR.y + sh / 2}; relative = {oy, ox}; break;
    }
    // A relative offset is turned with the direction. An offset of (0, -5) becomes (0, -5) for
    // Top, (0, 5) for Bottom, (5, 0) for Left and (-5, 0) for Right, which moves the tooltip away
    // from the source in each case.
    p = p + (data.offsetIsRelative ? relative : data.offset);
    Rect r;
    switch (direction) {
        // The region is the union of the positions the body can slide to while covering the arrow.
        // With the point at (100, 200), an arrow 20 by 10 with pivot 0.5 and a body 80 by 40, x
        // runs from 100 + 10 - 80 = 30 over 160 - 20 = 140 to 170, and y from 150 to 190. Bottom
        // and Right use px where Top and Left use 1 - px, because the arrow is turned and its
        // pivot mirrored.
        case TooltipArrowDirection::Top: r = {p.x + aw * (1 - px) - bw, p.y - ah - bh, 2 * bw - aw, bh}; break;
        case TooltipArrowDirection::Bottom: r = {p.x + aw * px - bw, p.y + ah, 2 * bw - aw, bh}; break;
        case TooltipArrowDirection::Left: r = {p.x + ah, p.y + aw * (1 - px) - bh, bw, 2 * bh - aw}; break;
        case TooltipArrowDirection::Right: r = {p.x - ah - bw, p.y + aw * px - bh, bw, 2 * bh - aw}; break;
    }
    return {p, r};
}

// A region from 30 to 170 on a screen 120 wide keeps 90, enough for a body of 80; on a screen 100
// wide it keeps 70 and fails. Both axes must pass.
bool Fits(const Rect& region, const ScreenMeasures& m) {
    return ClippedExtent(region.xMin(), region.xMax(), m.screen.x) >= m.bodyWidth &&
           ClippedExtent(region.yMin(), region.yMax(), m.screen.y) >= m.bodyHeight;
}

std::vector<TooltipArrowDirection> Alternatives(TooltipArrowDirection requested) {
    using D = TooltipArrowDirection;
    // The opposite side comes first, then the two sides across.
    switch (requested) {
        case D::Top: return {D::Bottom, D::Left, D::Right};
        case D::Left: return {D::Right, D::Top, D::Bottom};
        case D::Right: return {D::Left, D::Top, D::Bottom};
        case D::Bottom: return {D::Top, D::Left, D::Right};
    }
    return {};
}

Choice ChooseDirection(const ScreenMeasures& m, const FlexibleTooltipData& data) {
    const Candidate requested = CandidateFor(data.arrowDirection, m, data);
    if (data.freezeArrowDirection || Fits(requested.region, m)) return {data.arrowDirection, requested.point};
    for (TooltipArrowDirection other : Alternatives(data.arrowDirection)) {
        const Candidate candidate = CandidateFor(other, m, data);
        if (Fits(candidate.region, m)) return {other, candidate.point};
    }
    return {data.arrowDirection, requested.point};
}

Vector2 BodyPosition(TooltipArrowDirection direction, const LocalMeasures& m, const FlexibleTooltipData& data) {
    // (dx, dy) points from the body towards the arrow. For Top with the arrow at y = 100, arrow
    // height 10 and body height 40, the centre lands at 100 - (20 + 10) = 70.
    float dx = 0, dy = 0;
    switch (direction) {
        case TooltipArrowDirection::Top: dy = 1; break;
        case TooltipArrowDirection::Left: dx = -1; break;
        case TooltipArrowDirection::Right: dx = 1; break;
        case TooltipArrowDirection::Bottom: dy = -1; break;
    }
    const Vector2 a = m.arrowPosition;
    const float aw = m.arrowWidth, ah = m.arrowHeight, bw = m.bodyWidth, bh = m.bodyHeight, px = m.arrowPivotX;
    float cx = a.x - dx * (bw / 2 + ah);
    float cy = a.y - dy * (bh / 2 + ah);
    // A frozen direction with a noticeable arrow offset returns before any clamping, so here the
    // offset alone decides how far the body is shifted. An offset of 12 moves it by +12 in x for
    // Top and by -12 for Bottom.
    if (data.freezeArrowDirection && std::abs(data.arrowOffset) > 0.5f)
        return {cx + data.arrowOffset * dy, cy + data.arrowOffset * dx};
    // The centres that keep the arrow within the body's side and the body within the
    // root's parent; a body wider than its room goes to the upper limit.
    auto clamp = [](float centre, float along, float sign, float size, float arrowSize, float pivot, float edgeMin,
                    float edgeMax) {
        // With the arrow at 0, size 80, arrow size 20, pivot 0.5 and sign 1, lo is -30 and hi is
        // 30. A sign of -1 swaps the two, hence the min and max below. If edgeMin is 25, the lower
        // limit rises to 40 - 25 = 15, and a centre of 0 moves to 15.
        const float lo = along - sign * (size / 2 - (1 - pivot) * arrowSize);
        const float hi = along + sign * (size / 2 - pivot * arrowSize);
        float lower = std::max(std::min(lo, hi), size / 2 - edgeMin);
        const float upper = std::min(std::max(lo, hi), -edgeMax - size / 2);
        lower = std::min(lower, upper);
        if (centre < lower) return lower;
        if (centre > upper) return upper;
        return centre;
    };
    // Only the axis along the arrow's side is clamped; the distance between body and arrow stays
    // as computed above.
    if (dx == 0) cx = clamp(cx, a.x, dy, bw, aw, px, m.offsetMin.x, m.offsetMax.x);
    else cy = clamp(cy, a.y, dx, bh, aw, px, m.offsetMin.y, m.offsetMax.y);
    return {cx, cy};
}

}  // namespace Core::UI::Pref::Tooltips::TooltipPlacement
