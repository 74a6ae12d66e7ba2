/*
 * Draws a dark shade with clear elliptical holes over a grey picture in memory and reads the red
 * channel back at chosen points. Look gives the common style, which a test may alter before
 * building the shade. Blending straight into the frame and painting a separate picture are held to
 * the same expected values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window/EllipseShade.h"

namespace {

using Platform::BlendTarget;
using Platform::EllipseShade;
using Platform::EllipseShadeLook;
using Platform::ShadeEllipse;

constexpr int W = 200, H = 100;
constexpr std::uint32_t grey = 0xFF808080u;

struct Frame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(W * H, grey);
    // The result points into pixels, so it is valid only while this Frame lives and the vector
    // keeps its size.
    BlendTarget target() {
        return {pixels.data(), W, 0, 0, W, H};
    }
    int red(int x, int y) const { return int((pixels[std::size_t(y) * W + std::size_t(x)] >> 16) & 0xFF); }
};

EllipseShadeLook Look() {
    EllipseShadeLook look;
    look.base = {0, 0, 0, 0.75f};
    look.hole = {0, 0, 0, 0};
    look.border = {1, 1, 1, 1};
    look.borderWidth = 2;
    return look;
}

// The shade over a grey frame: darkened outside, untouched in the hole, the ring bright
// at the hole's edge and nothing changed outside the drawn rectangle.
TEST(EllipseShadeTest, DarkensAroundASeeThroughHoleWithItsRing) {
    const ShadeEllipse hole{100, 50, 40, 25};
    for (bool own : {true, false}) {
        Frame frame;
        const EllipseShade shade(Look(), &hole, 1);
        if (own) {
            // The shade stops at column 180 of 200, which leaves column 190 to show that nothing
            // is written beyond the rectangle.
            shade.Blend(frame.target(), 0, 0, 180, H);
        } else {
            // The small picture, blended by hand as a renderer would.
            std::vector<std::uint32_t> picture;
            shade.PaintArgb(picture, 180, H, 0, 0, 1, 1);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < 180; ++x) {
                    const std::uint32_t p = picture[std::size_t(y) * 180 + std::size_t(x)];
                    const int a = int(p >> 24), r = int((p >> 16) & 0xFF);
                    // Colour in the picture is not premultiplied, so it is weighted by alpha here.
                    // For black at alpha 191 this gives 128 * 64 / 255 = 32, the quarter expected
                    // below.
                    const int out = (r * a + 0x80 * (255 - a)) / 255;
                    frame.pixels[std::size_t(y) * W + std::size_t(x)] = 0xFF000000u | std::uint32_t(out) << 16;
                }
        }
        const char* what = own ? "blended" : "painted";
        EXPECT_NEAR(frame.red(5, 5), 0x80 / 4, 2) << what << ": the shade";
        EXPECT_EQ(frame.red(100, 50), 0x80) << what << ": the hole's middle";
        EXPECT_EQ(frame.red(110, 55), 0x80) << what;
        // The hole's edge lies at 100 + 40 = 140 across and at 50 - 25 = 25 upwards.
        EXPECT_GT(frame.red(140, 50), 0xC0) << what << ": the ring at the right edge";
        EXPECT_GT(frame.red(100, 25), 0xC0) << what << ": and at the top";
        if (own) {
            EXPECT_EQ(frame.red(190, 50), 0x80) << "outside the rectangle";
        }
    }
}

TEST(EllipseShadeTest, TwoHolesAndAFade) {
    const ShadeEllipse holes[2] = {{50, 50, 20, 20}, {150, 50, 20, 20}};
    EllipseShadeLook look = Look();
    look.drawBorder = false;
    look.opacity = 0.5f;
    Frame frame;
    EllipseShade(look, holes, 2).Blend(frame.target(), 0, 0, W, H);
    EXPECT_EQ(frame.red(50, 50), 0x80);
    EXPECT_EQ(frame.red(150, 50), 0x80);
    // Opacity scales the shade's alpha: 0.75 * 0.5 = 0.375, leaving 128 * 0.625 = 80. The point
    // lies between the holes, which end at 70 and 130.
    EXPECT_NEAR(frame.red(100, 50), int(0x80 * (1 - 0.375)), 2) << "half the shade while fading";
    EXPECT_NEAR(frame.red(100, 95), int(0x80 * (1 - 0.375)), 2);
}

}  // namespace
