/*
 * Darkens or tints a rectangle of a 32-bit frame while leaving up to two elliptical holes with
 * their own colour, an edge that may be soft and an optional border line. The constructor works
 * out for each usable ellipse how far its edge effects reach, and the drawing code relies on that
 * reach. Shade computes the colour and alpha at one point from the distance to each edge. Blend
 * calls it only near the edges and fills the plain shade and the hole cores as flat runs, while
 * PaintArgb calls it for each pixel of a separate picture.
 */
#include "platform/window/EllipseShade.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

float Smooth(float edge0, float edge1, float x) {
    // Edges that meet or cross give a hard step, which also avoids dividing by zero.
    if (edge1 <= edge0) return x < edge0 ? 0.f : 1.f;
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Blends one colour at one alpha (0..256) over a run of pixels: each channel c becomes
// (c * (256 - a) + colour * a) / 256, four pixels at a time where SSE2 is there.
void BlendRun(std::uint32_t* row, int from, int to, std::uint32_t r, std::uint32_t g, std::uint32_t b,
              std::uint32_t a) {
    // keep and a must sum to 256, so a above 256 would wrap keep. With c = 100, colour 200 and a =
    // 64 the result is (100 * 192 + 200 * 64) / 256 = 125. An empty or reversed range changes
    // nothing.
    const std::uint32_t keep = 256 - a, ar = r * a, ag = g * a, ab = b * a;
    int x = from;
#if defined(__SSE2__)
    // Channels widened to 16 bits: 255 * 256 still fits. The alpha byte keeps its value.
    const __m128i keeps = _mm_set_epi16(256, short(keep), short(keep), short(keep), 256, short(keep), short(keep),
                                        short(keep));
    // A product can reach 65280, beyond a signed short, but the cast keeps its bits and the
    // multiply, add and logical shift below work on them as unsigned.
    const __m128i adds = _mm_set_epi16(0, short(ar), short(ag), short(ab), 0, short(ar), short(ag), short(ab));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= to; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i lo = _mm_unpacklo_epi8(p, zero), hi = _mm_unpackhi_epi8(p, zero);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, keeps), adds), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, keeps), adds), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last zero to three pixels, or the whole run without SSE2, with the same
    // arithmetic, so no seam shows.
    for (; x < to; ++x) {
        const std::uint32_t p = row[x];
        const std::uint32_t pr = (((p >> 16) & 0xFF) * keep + ar) >> 8;
        const std::uint32_t pg = (((p >> 8) & 0xFF) * keep + ag) >> 8;
        const std::uint32_t pb = ((p & 0xFF) * keep + ab) >> 8;
        row[x] = (p & 0xFF000000u) | (pr << 16) | (pg << 8) | pb;
    }
}

// One pixel of BlendRun.
inline void BlendPixel(std::uint32_t& pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t p = pixel, keep = 256 - a;
    const std::uint32_t pr = (((p >> 16) & 0xFF) * keep + r * a) >> 8;
    const std::uint32_t pg = (((p >> 8) & 0xFF) * keep + g * a) >> 8;
    const std::uint32_t pb = ((p & 0xFF) * keep + b * a) >> 8;
    pixel = (p & 0xFF000000u) | (pr << 16) | (pg << 8) | pb;
}

std::uint32_t Byte(float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Ellipses with a radius under half a pixel are skipped and take no slot, which keeps EdgeDistance
// from dividing by zero. Only the first two usable ones are kept, and Blend's two-entry arrays
// depend on that limit.
EllipseShade::EllipseShade(const EllipseShadeLook& look, const ShadeEllipse* ellipses, int count) : look(look) {
    for (int i = 0; i < count && ringCount < 2; ++i) {
        const ShadeEllipse& e = ellipses[i];
        if (e.rx < 0.5f || e.ry < 0.5f) continue;
        const float soft = look.softEdge ? std::clamp(0.18f * std::min(e.rx, e.ry), 3.0f, 16.0f) : 1.0f;
        // Half the soft band, the border and a spare pixel. Radii 50 and 40 with a soft edge and a
        // border of 2 give soft = 7.2 and reach = 3.6 + 3 + 1 = 7.6.
        const float reach = soft / 2 + (look.drawBorder ? look.borderWidth + 1 : 0) + 1;
        rings[ringCount++] = {e, soft, reach};
    }
}

// Estimates the signed distance in pixels, negative inside, as the ellipse equation's value over
// the length of its gradient. It is exact on the edge and approximate away from it: for a circle
// of radius 10, a point 12 from the centre gives 0.44 / 0.24, about 1.83 instead of 2.
float EllipseShade::EdgeDistance(const ShadeEllipse& e, float x, float y) {
    const float dx = x - e.cx, dy = y - e.cy;
    const float nx = dx / e.rx, ny = dy / e.ry;
    const float f = nx * nx + ny * ny - 1;
    const float gx = 2 * dx / (e.rx * e.rx), gy = 2 * dy / (e.ry * e.ry);
    const float grad = std::sqrt(gx * gx + gy * gy);
    // The gradient vanishes at the centre, so the smaller radius stands in for the depth there.
    if (grad < 1e-6f) return -std::min(e.rx, e.ry);
    return f / grad;
}

void EllipseShade::Shade(float x, float y, float& r, float& g, float& b, float& a) const {
    float outside = 1, line = 0;
    for (int i = 0; i < ringCount; ++i) {
        const Ring& ring = rings[i];
        const float d = EdgeDistance(ring.e, x, y);
        // Taking the minimum joins overlapping holes into one. With no rings the value stays 1,
        // the plain shade.
        outside = std::min(outside, Smooth(-ring.soft / 2, ring.soft / 2, d));
        if (look.drawBorder) {
            const float half = look.borderWidth / 2;
            // A border of width 2 is full up to 0.5 pixels from the edge and fades to nothing at
            // 1.5.
            line = std::max(line, std::clamp(half + 0.5f - std::abs(d), 0.0f, 1.0f));
        }
    }
    const Color& s = look.base;
    const Color& h = look.hole;
    float sa = h.a + (s.a - h.a) * outside;
    float sr = h.r + (s.r - h.r) * outside, sg = h.g + (s.g - h.g) * outside, sb = h.b + (s.b - h.b) * outside;
    if (line > 0) {
        const float la = look.border.a * line;
        // The line over the shade: the two translucent layers as one.
        const float outA = la + sa * (1 - la);
        // Colours here are not premultiplied, so the sum is divided by the joint alpha. With both
        // alphas 0.5, outA is 0.75 and the line weighs two thirds. A zero outA would divide by
        // zero.
        if (outA > 0) {
            sr = (look.border.r * la + sr * sa * (1 - la)) / outA;
            sg = (look.border.g * la + sg * sa * (1 - la)) / outA;
            sb = (look.border.b * la + sb * sa * (1 - la)) / outA;
        }
        sa = outA;
    }
    r = sr;
    g = sg;
    b = sb;
    a = sa * look.opacity;
}

void EllipseShade::Blend(const BlendTarget& target, int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, target.clipX0);
    y0 = std::max(y0, target.clipY0);
    x1 = std::min(x1, target.clipX1);
    y1 = std::min(y1, target.clipY1);
    if (x0 >= x1 || y0 >= y1) return;
    const std::uint32_t br = Byte(look.base.r), bg = Byte(look.base.g), bb = Byte(look.base.b);
    // Alpha runs to 256, not 255, because BlendRun divides by 256: full alpha then replaces the
    // pixel exactly.
    const std::uint32_t ba = std::uint32_t(std::clamp(look.base.a * look.opacity, 0.0f, 1.0f) * 256.0f + 0.5f);
    const std::uint32_t hr = Byte(look.hole.r), hg = Byte(look.hole.g), hb = Byte(look.hole.b);
    const std::uint32_t holeAlpha = std::uint32_t(std::clamp(look.hole.a * look.opacity, 0.0f, 1.0f) * 256.0f + 0.5f);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = target.pixels + std::size_t(y) * std::size_t(target.pitch);
        const float py = float(y) + 0.5f;
        // The columns near a hole, each ellipse's as one span; the rest is the plain shade.
        int spans[2][2];
        int inner[2][2];  // well inside a hole: the hole's own colour only
        int spanCount = 0, innerCount = 0;
        for (int i = 0; i < ringCount; ++i) {
            const Ring& ring = rings[i];
            const float ry = ring.e.ry + ring.reach, rx = ring.e.rx + ring.reach;
            const float dy = (py - ring.e.cy) / ry;
            if (dy <= -1 || dy >= 1) continue;
            // Half the grown ellipse's width on this row, plus a pixel for rounding. At dy = 0.6
            // the root is 0.8.
            const float half = rx * std::sqrt(1 - dy * dy) + 1;
            int s0 = std::max(x0, int(std::floor(ring.e.cx - half))), s1 = std::min(x1, int(std::ceil(ring.e.cx + half)));
            if (s0 >= s1) continue;
            spans[spanCount][0] = s0;
            spans[spanCount][1] = s1;
            ++spanCount;
            const float iry = ring.e.ry - ring.reach, irx = ring.e.rx - ring.reach;
            if (iry <= 1 || irx <= 1) continue;
            const float idy = (py - ring.e.cy) / iry;
            if (idy <= -1 || idy >= 1) continue;
            const float ihalf = irx * std::sqrt(1 - idy * idy) - 1;
            // Rounded inward, unlike the outer span, so that edge pixels still go through Shade.
            // These ends are not clipped; the loop below limits them to the span.
            const int i0 = int(std::ceil(ring.e.cx - ihalf)), i1 = int(std::floor(ring.e.cx + ihalf));
            if (i0 < i1) {
                inner[innerCount][0] = i0;
                inner[innerCount][1] = i1;
                ++innerCount;
            }
        }
        // Sorted and then merged when they touch or overlap, so that no pixel is blended twice.
        // The maximum matters when one span lies inside the other: [10, 60) and [20, 40) must stay
        // [10, 60).
        if (spanCount == 2 && spans[1][0] < spans[0][0]) std::swap(spans[0], spans[1]);
        if (spanCount == 2 && spans[1][0] <= spans[0][1]) {
            spans[0][1] = std::max(spans[0][1], spans[1][1]);
            spanCount = 1;
        }
        int x = x0;
        for (int s = 0; s < spanCount; ++s) {
            BlendRun(row, x, spans[s][0], br, bg, bb, ba);
            for (int px = spans[s][0]; px < spans[s][1]; ++px) {
                int jump = -1;
                for (int k = 0; k < innerCount; ++k)
                    if (px >= inner[k][0] && px < inner[k][1]) jump = std::max(jump, inner[k][1]);
                if (jump > px) {
                    const int end = std::min(jump, spans[s][1]);
                    if (holeAlpha > 0) BlendRun(row, px, end, hr, hg, hb, holeAlpha);
                    // The loop's own increment then lands on end, the first pixel after the core.
                    px = end - 1;
                    continue;
                }
                float r, g, b, a;
                Shade(float(px) + 0.5f, py, r, g, b, a);
                const std::uint32_t alpha = std::uint32_t(std::clamp(a, 0.0f, 1.0f) * 256.0f + 0.5f);
                if (alpha == 0) continue;
                BlendPixel(row[px], Byte(r), Byte(g), Byte(b), alpha);
            }
            x = spans[s][1];
        }
        // Fills what is left after the last span, or the whole row when no ellipse comes near it.
        BlendRun(row, x, x1, br, bg, bb, ba);
    }
}

// Writes straight-alpha pixels as 0xAARRGGBB, rows from the top, replacing the old contents of
// out. (x0, y0) is the picture's top-left corner in the ellipses' coordinates and the scales are
// the size of one output pixel there: at scale 4 the first sample lies at x0 + 2.
void EllipseShade::PaintArgb(std::vector<std::uint32_t>& out, int w, int h, float x0, float y0, float scaleX,
                             float scaleY) const {
    out.resize(std::size_t(w) * std::size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float r, g, b, a;
            Shade(x0 + (float(i) + 0.5f) * scaleX, y0 + (float(j) + 0.5f) * scaleY, r, g, b, a);
            out[std::size_t(j) * std::size_t(w) + std::size_t(i)] =
                (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
        }
}

}  // namespace Platform
