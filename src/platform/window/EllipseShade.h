#pragma once
// The tutorial's shade: a rectangle of one translucent colour with up to two elliptic
// holes, soft at their edge and ringed by a thin line. The software renderer blends it
// straight into the frame's pixels; another renderer draws a small picture of it
// (PaintArgb) stretched over the rectangle.

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/window/BlendImage.h"

namespace Platform {

struct ShadeEllipse {
    float cx = 0, cy = 0, rx = 0, ry = 0;  // frame pixels, y down
};

struct EllipseShadeLook {
    Color base{0, 0, 0, 0.75f};
    Color hole{0, 0, 0, 0};
    Color border = Color::white();
    float borderWidth = 1;  // frame pixels
    bool drawBorder = true;
    bool softEdge = true;
    float opacity = 1;  // the quad's own alpha (its fade)
};

class EllipseShade {
public:
    EllipseShade(const EllipseShadeLook& look, const ShadeEllipse* ellipses, int count);

    // Over the frame's rectangle x0 <= x < x1, y0 <= y < y1 (within the target's clip).
    void Blend(const BlendTarget& target, int x0, int y0, int x1, int y1) const;
    // The shade as 0xAARRGGBB pixels, rows from the top, of a w x h picture whose pixel
    // (i, j) stands for the frame point (x0 + (i + 0.5) * scaleX, y0 + (j + 0.5) * scaleY).
    void PaintArgb(std::vector<std::uint32_t>& out, int w, int h, float x0, float y0, float scaleX,
                   float scaleY) const;

private:
    struct Ring {
        ShadeEllipse e;
        float soft;   // width of the soft edge, frame pixels
        float reach;  // how far past the ellipse a pixel is affected
    };
    // The colour and alpha (0..255) of the point: the shade, the hole's colour and the line.
    void Shade(float x, float y, float& r, float& g, float& b, float& a) const;
    // Signed distance in pixels from the ellipse's edge (negative inside), near the edge.
    static float EdgeDistance(const ShadeEllipse& e, float x, float y);

    EllipseShadeLook look;
    Ring rings[2];
    int ringCount = 0;
};

}  // namespace Platform
