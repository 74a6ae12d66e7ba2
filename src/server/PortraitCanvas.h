#pragma once
// A small canvas of flat, anti-aliased shapes for the pictures the server draws
// itself: each shape is its signed distance (in pixels, negative inside), so an
// outline is the same shape grown by the outline's width, and the edge's coverage
// comes from the distance at the pixel's centre. Coordinates run right and down
// from the top left corner, in pixels.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Server {

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0..255

    static Rgb Hex(uint32_t rgb) { return {float(rgb >> 16 & 0xFF), float(rgb >> 8 & 0xFF), float(rgb & 0xFF)}; }
    // The colour moved a fraction toward another.
    Rgb Toward(Rgb other, float fraction) const {
        return {r + (other.r - r) * fraction, g + (other.g - g) * fraction, b + (other.b - b) * fraction};
    }
};

struct Point {
    float x = 0, y = 0;
};

class Shape {
public:
    using Distance = std::function<float(Point)>;
    // The shape is inside [left, right] x [top, bottom]; farther pixels are not asked.
    struct Box {
        float left, top, right, bottom;
    };

    Shape(Distance distance, Box bounds) : distance(std::move(distance)), bounds(bounds) {}

    float DistanceAt(Point p) const { return distance(p); }
    const Box& Bounds() const { return bounds; }

    static Shape Circle(Point centre, float radius);
    static Shape Ellipse(Point centre, float rx, float ry);
    static Shape RoundRect(Point topLeft, float width, float height, float radius);
    // A closed outline (the last point joins the first), filled even-odd.
    static Shape Polygon(std::vector<Point> points);
    // An open line of the width with round ends.
    static Shape Line(std::vector<Point> points, float width);

    Shape Union(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    Shape Without(const Shape& other) const;
    // The shape's edge moved outward by the amount (inward when negative).
    Shape Grown(float amount) const;

private:
    Distance distance;
    Box bounds;
};

// Builds outlines from lines and quadratic curves (as an SVG path's M, L, Q), the
// curves cut into short lines.
class PathBuilder {
public:
    explicit PathBuilder(Point start) : points{start} {}
    PathBuilder& LineTo(Point to);
    PathBuilder& QuadTo(Point control, Point to);

    Shape Closed() const { return Shape::Polygon(points); }
    Shape Stroke(float width) const { return Shape::Line(points, width); }

private:
    std::vector<Point> points;
};

class PortraitCanvas {
public:
    PortraitCanvas(int width, int height, Rgb background);

    void Fill(const Shape& shape, Rgb colour, float opacity = 1);
    // The shape filled, with an outline of the width centred on its edge.
    void FillOutlined(const Shape& shape, Rgb colour, Rgb outline, float outlineWidth);

    int Width() const { return width; }
    int Height() const { return height; }
    // Rows from the top, three bytes (red, green, blue) a pixel.
    std::vector<uint8_t> Rgb24() const;

private:
    void Paint(const Shape& shape, float grow, Rgb colour, float opacity);

    int width, height;
    std::vector<Rgb> pixels;
};

}  // namespace Server
