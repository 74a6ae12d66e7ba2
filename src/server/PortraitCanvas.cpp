/*
 * Turns geometry into closures that answer a distance for a point, then samples them pixel by
 * pixel into a buffer of float colours. The factories capture their geometry by value, and the
 * combining methods copy their operands' closures, so a combined shape outlives its parts. Fill
 * and FillOutlined both end in Paint, which blends over what the buffer holds, so a later call
 * covers an earlier one. Colours stay floats through all blending and are rounded once, in Rgb24.
 */
#include "server/PortraitCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Server {
namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Squared distance from p to the segment a-b.
float SegmentDistance2(Point p, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = p.x - a.x, wy = p.y - a.y;
    const float length2 = ex * ex + ey * ey;
    // Clamping t keeps the nearest point on the segment, past whose ends the distance runs to the
    // end point. For a (0, 0), b (10, 0) and p (13, 4), t is 1.3 cut to 1, which leaves (3, 4) and
    // a result of 25. A segment of no length takes t = 0 rather than divide by zero.
    const float t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
    const float dx = wx - ex * t, dy = wy - ey * t;
    return dx * dx + dy * dy;
}

Shape::Box BoundsOf(const std::vector<Point>& points, float margin) {
    // Starts inside out, so an empty list leaves left > right, which Paint takes as nothing to
    // draw.
    Shape::Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x - margin);
        box.top = std::min(box.top, p.y - margin);
        box.right = std::max(box.right, p.x + margin);
        box.bottom = std::max(box.bottom, p.y + margin);
    }
    return box;
}

}  // namespace

Shape Shape::Circle(Point c, float radius) {
    return Shape([c, radius](Point p) { return Length(p.x - c.x, p.y - c.y) - radius; },
                 {c.x - radius, c.y - radius, c.x + radius, c.y + radius});
}

Shape Shape::Ellipse(Point c, float rx, float ry) {
    // A close estimate of the distance (exact on the axes), good enough for an edge.
    return Shape(
        [c, rx, ry](Point p) {
            const float x = p.x - c.x, y = p.y - c.y;
            // k0 is 1 on the edge, and dividing by k1 turns the scaled excess back into pixels.
            // With radii 10 and 5 and p 20 to the right, k0 is 2 and k1 is 0.2, so the result is
            // 10.
            const float k0 = Length(x / rx, y / ry);
            const float k1 = Length(x / (rx * rx), y / (ry * ry));
            // At the centre both lengths are 0 and the quotient would be NaN.
            if (k1 == 0) return -std::min(rx, ry);
            return k0 * (k0 - 1) / k1;
        },
        {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape Shape::RoundRect(Point topLeft, float width, float height, float radius) {
    const Point c{topLeft.x + width / 2, topLeft.y + height / 2};
    // The half sides of an inner rectangle, which the radius then rounds outward. They stay
    // non-negative while the radius is at most half the shorter side. For 16 x 22 with radius 6
    // they are 2 and 5, and a point 8 right of the centre gives 6 - 6 = 0, on the edge.
    const float hx = width / 2 - radius, hy = height / 2 - radius;
    return Shape(
        [c, hx, hy, radius](Point p) {
            const float qx = std::abs(p.x - c.x) - hx, qy = std::abs(p.y - c.y) - hy;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        {topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height});
}

Shape Shape::Polygon(std::vector<Point> points) {
    // Measured before the call, since the closure takes the points by move and the order in which
    // arguments are evaluated is not fixed.
    const Box box = BoundsOf(points, 0);
    return Shape(
        [points = std::move(points)](Point p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            if (points.empty()) return nearest;
            // j trails i and begins at the last point, so the closing edge is visited too.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point a = points[j], b = points[i];
                nearest = std::min(nearest, SegmentDistance2(p, a, b));
                // Counts the edges crossed by a ray going right from p; an odd count is inside.
                // The first test holds just for edges with a.y != b.y, so the division never meets
                // a zero, and its strict comparison at both ends keeps a corner on the ray from
                // counting twice as the outline passes through it.
                if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
            }
            const float distance = std::sqrt(nearest);
            return inside ? -distance : distance;
        },
        box);
}

Shape Shape::Line(std::vector<Point> points, float width) {
    const Box box = BoundsOf(points, width / 2);
    return Shape(
        [points = std::move(points), half = width / 2](Point p) {
            float nearest = std::numeric_limits<float>::max();
            if (points.empty()) return nearest;
            for (size_t i = 1; i < points.size(); ++i) nearest = std::min(nearest, SegmentDistance2(p, points[i - 1], points[i]));
            // A single point has no segment for the loop, so it becomes a dot as wide as the line.
            if (points.size() == 1) nearest = SegmentDistance2(p, points[0], points[0]);
            return std::sqrt(nearest) - half;
        },
        box);
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Point p) { return std::min(a(p), b(p)); },
                 {std::min(bounds.left, other.bounds.left), std::min(bounds.top, other.bounds.top),
                  std::max(bounds.right, other.bounds.right), std::max(bounds.bottom, other.bounds.bottom)});
}

// Boxes that do not meet come out inverted (0..10 and 20..30 give left 20, right 10), and Paint
// then skips the shape.
Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Point p) { return std::max(a(p), b(p)); },
                 {std::max(bounds.left, other.bounds.left), std::max(bounds.top, other.bounds.top),
                  std::min(bounds.right, other.bounds.right), std::min(bounds.bottom, other.bounds.bottom)});
}

Shape Shape::Grown(float amount) const {
    // A negative amount leaves the box as it is: larger than needed, but still around the shape.
    const float margin = std::max(amount, 0.0f);
    return Shape([a = distance, amount](Point p) { return a(p) - amount; },
                 {bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin});
}

Shape Shape::Without(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Point p) { return std::max(a(p), -b(p)); }, bounds);
}

PathBuilder& PathBuilder::LineTo(Point to) {
    points.push_back(to);
    return *this;
}

PathBuilder& PathBuilder::QuadTo(Point control, Point to) {
    constexpr int steps = 12;
    // There is a last point to start from because the constructor puts one in. It is already
    // stored, so the loop starts at 1.
    const Point from = points.back();
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / steps, u = 1 - t;
        points.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                          u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
    return *this;
}

PortraitCanvas::PortraitCanvas(int width, int height, Rgb background)
    : width(width), height(height), pixels(size_t(width) * size_t(height), background) {}

void PortraitCanvas::Fill(const Shape& shape, Rgb colour, float opacity) { Paint(shape, 0, colour, opacity); }

void PortraitCanvas::FillOutlined(const Shape& shape, Rgb colour, Rgb outline, float outlineWidth) {
    // The outline's colour goes down first on the grown shape, then the fill covers all but a
    // ring. A width of 4 leaves 2 pixels on each side of the edge.
    Paint(shape, outlineWidth / 2, outline, 1);
    Paint(shape, -outlineWidth / 2, colour, 1);
}

void PortraitCanvas::Paint(const Shape& shape, float grow, Rgb colour, float opacity) {
    const Shape::Box& box = shape.Bounds();
    // The extra pixel makes room for the soft edge, which reaches half a pixel past the shape.
    const float margin = std::max(grow, 0.0f) + 1;
    // Clamped before they become whole numbers: a box may reach far off the canvas.
    const auto column = [this](float x) { return int(std::clamp(x, 0.0f, float(width - 1))); };
    const auto row = [this](float y) { return int(std::clamp(y, 0.0f, float(height - 1))); };
    const int left = column(std::floor(box.left - margin)), right = column(std::ceil(box.right + margin));
    const int top = row(std::floor(box.top - margin)), bottom = row(std::ceil(box.bottom + margin));
    // Tests the box without its margin, which could make a slightly inverted box look valid.
    if (box.left > box.right || box.top > box.bottom) return;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float distance = shape.DistanceAt({x + 0.5f, y + 0.5f}) - grow;
            // An edge through the pixel's centre covers half of it, and half a pixel either way
            // makes it full or empty. At distance 0.2 and opacity 0.5 the colour moves 0.15 of the
            // way.
            const float cover = std::clamp(0.5f - distance, 0.0f, 1.0f) * opacity;
            if (cover <= 0) continue;
            Rgb& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            pixel = pixel.Toward(colour, cover);
        }
    }
}

std::vector<uint8_t> PortraitCanvas::Rgb24() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 3);
    const auto channel = [](float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 255.0f))); };
    for (const Rgb& pixel : pixels) {
        bytes.push_back(channel(pixel.r));
        bytes.push_back(channel(pixel.g));
        bytes.push_back(channel(pixel.b));
    }
    return bytes;
}

}  // namespace Server
