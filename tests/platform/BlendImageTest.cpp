// The software renderer's own blending: runs of opaque and translucent pixels, the
// frame's clip, tints, and pictures mapped over turned and mirrored quads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "platform/window/BlendImage.h"
#include "platform/window/PixelBlend.h"

using namespace Platform;

namespace {

constexpr std::uint32_t grey = 0xff404040, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff,
                        yellow = 0xffffff00, clear = 0x00ffffff;

struct Frame {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Frame(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), grey) {}
    BlendTarget Target() { return {pixels.data(), width, 0, 0, width, height}; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0xffffff; }

// Red, green on the top row; blue, yellow below.
BlendImage Quarters() { return BlendImage({red, green, blue, yellow}, 2, 2); }

TEST(BlendImageTest, CopiesOpaqueSkipsTransparentAndBlendsTheRest) {
    // One row: opaque red, transparent, half-transparent white, opaque blue.
    BlendImage image({red, clear, 0x80ffffff, blue}, 4, 1);
    Frame frame(6, 3);
    image.DrawAt(frame.Target(), 1, 1, {});
    EXPECT_EQ(Rgb(frame.At(0, 1)), Rgb(grey));
    EXPECT_EQ(Rgb(frame.At(1, 1)), Rgb(red));
    EXPECT_EQ(Rgb(frame.At(2, 1)), Rgb(grey));
    // SDL's blend: 0x40 + ((0xff - 0x40) * 0x80 >> 8) per channel.
    EXPECT_EQ(Rgb(frame.At(3, 1)), 0x9f9f9fu);
    EXPECT_EQ(Rgb(frame.At(4, 1)), Rgb(blue));
    EXPECT_EQ(Rgb(frame.At(5, 1)), Rgb(grey));
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Rgb(frame.At(x, 0)), Rgb(grey)) << x;
}

TEST(BlendImageTest, StaysInsideTheClipAndTheFrame) {
    Frame frame(4, 4);
    BlendTarget target = frame.Target();
    target.clipX0 = 1;
    target.clipY0 = 1;
    target.clipX1 = 3;
    target.clipY1 = 3;
    BlendImage solid(std::vector<std::uint32_t>(36, red), 6, 6);
    solid.DrawAt(target, -1, -1, {});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
            EXPECT_EQ(Rgb(frame.At(x, y)), inside ? Rgb(red) : Rgb(grey)) << x << "," << y;
        }
    Frame mapped(4, 4);
    BlendTarget mappedTarget = mapped.Target();
    mappedTarget.clipX0 = 2;
    solid.DrawMapped(mappedTarget, {-3, -3}, {10, 0}, {0, 10}, {});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(Rgb(mapped.At(x, y)), x >= 2 ? Rgb(red) : Rgb(grey)) << x << "," << y;
}

TEST(BlendImageTest, TintMultipliesColourAndAlpha) {
    BlendImage image({0xffffffff, 0xff808080}, 2, 1);
    Frame frame(2, 1);
    image.DrawAt(frame.Target(), 0, 0, {255, 0, 0, 255});
    EXPECT_EQ(Rgb(frame.At(0, 0)), 0xff0000u);
    EXPECT_EQ(Rgb(frame.At(1, 0)), 0x800000u);
    Frame faded(2, 1);
    image.DrawAt(faded.Target(), 0, 0, {255, 255, 255, 0});
    EXPECT_EQ(Rgb(faded.At(0, 0)), Rgb(grey));
    image.DrawMapped(faded.Target(), {0, 0}, {2, 0}, {0, 1}, {255, 255, 255, 128});
    EXPECT_EQ(Rgb(faded.At(0, 0)), 0x9f9f9fu);
}

TEST(BlendImageTest, MappedQuadsTakeThePixelUnderEachCentre) {
    struct Case {
        const char* what;
        Vector2 origin, across, down;
        std::uint32_t expected[4][4];  // the frame's rows, top first
    };
    const std::uint32_t g = grey, r = red, n = green, b = blue, y = yellow;
    const Case cases[] = {
        {"upright, twice the size", {0, 0}, {4, 0}, {0, 4}, {{r, r, n, n}, {r, r, n, n}, {b, b, y, y}, {b, b, y, y}}},
        {"mirrored", {4, 0}, {-4, 0}, {0, 4}, {{n, n, r, r}, {n, n, r, r}, {y, y, b, b}, {y, y, b, b}}},
        {"upside down", {0, 4}, {4, 0}, {0, -4}, {{b, b, y, y}, {b, b, y, y}, {r, r, n, n}, {r, r, n, n}}},
        // Turned a quarter clockwise on screen: the top row runs down the right side.
        {"turned", {4, 0}, {0, 4}, {-4, 0}, {{b, b, r, r}, {b, b, r, r}, {y, y, n, n}, {y, y, n, n}}},
        {"half a pixel off", {1.5f, 1.5f}, {2, 0}, {0, 2}, {{g, g, g, g}, {g, r, n, g}, {g, b, y, g}, {g, g, g, g}}},
    };
    const BlendImage image = Quarters();
    for (const Case& c : cases) {
        Frame frame(4, 4);
        image.DrawMapped(frame.Target(), c.origin, c.across, c.down, {});
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(Rgb(frame.At(x, row)), Rgb(c.expected[row][x])) << c.what << " at " << x << "," << row;
    }
    // A quad of no area draws nothing.
    Frame flat(4, 4);
    image.DrawMapped(flat.Target(), {0, 0}, {4, 0}, {8, 0}, {});
    for (std::uint32_t p : flat.pixels) EXPECT_EQ(Rgb(p), Rgb(grey));
}

TEST(BlendImageTest, ALargeTurnedPictureTakesThePixelUnderEachCentreAcrossTheWholeQuad) {
    // A picture larger than the blocks a turned quad is drawn in, every texel its own
    // colour, turned at several angles (mirrored once) inside a clip: each frame pixel
    // whose centre lies clearly inside a texel shows that texel, and one clearly outside
    // the quad or the clip is left as it was. Centres within a hair of a texel's edge or
    // the quad's may round either way and are not looked at.
    constexpr int w = 90, h = 61;
    std::vector<std::uint32_t> texels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texels[std::size_t(y) * w + std::size_t(x)] = 0xff000000u | std::uint32_t(x << 8 | y);
    const BlendImage image(texels, w, h);
    struct Case {
        const char* what;
        float degrees, scale;
        bool mirrored;
    };
    const Case cases[] = {{"a little", 7, 1, false}, {"an eighth", 45, 1.3f, false}, {"past a quarter", 113, 0.8f, false},
                          {"upside down and more", 200, 1, false}, {"mirrored and turned", 31, 1.1f, true}};
    for (const Case& c : cases) {
        Frame frame(170, 150);
        BlendTarget target = frame.Target();
        target.clipX0 = 9;
        target.clipY0 = 5;
        target.clipX1 = 161;
        target.clipY1 = 140;
        const double angle = double(c.degrees) * 3.14159265358979 / 180;
        Vector2 across{float(std::cos(angle) * w * c.scale), float(std::sin(angle) * w * c.scale)};
        const Vector2 down{float(-std::sin(angle) * h * c.scale), float(std::cos(angle) * h * c.scale)};
        Vector2 origin{85 - (across.x + down.x) / 2, 75 - (across.y + down.y) / 2};
        if (c.mirrored) {
            origin = origin + across;
            across = {-across.x, -across.y};
        }
        image.DrawMapped(target, origin, across, down, {});
        const double det = double(across.x) * down.y - double(across.y) * down.x;
        int checked = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const double dx = x + 0.5 - origin.x, dy = y + 0.5 - origin.y;
                const double s = (dx * down.y - dy * down.x) / det * w, t = (dy * across.x - dx * across.y) / det * h;
                const bool inClip = x >= target.clipX0 && x < target.clipX1 && y >= target.clipY0 && y < target.clipY1;
                auto near = [](double v) { return std::abs(v - std::round(v)) < 0.01; };
                if (near(s) || near(t)) continue;
                const bool inside = s > 0 && s < w && t > 0 && t < h;
                const std::uint32_t expected =
                    inside && inClip ? texels[std::size_t(int(t)) * w + std::size_t(int(s))] : grey;
                ASSERT_EQ(Rgb(frame.At(x, y)), Rgb(expected)) << c.what << " at " << x << "," << y;
                checked += inside && inClip;
            }
        EXPECT_GT(checked, 3000) << c.what;
    }
}

TEST(BlendImageTest, ATurnedPictureMostlyTransparentShowsEachOfItsFewPixels) {
    // A large clear picture with a few small specks, on and across the edges of the
    // tiles that tell where a picture shows and at its own edges, turned: every frame
    // pixel whose centre lies clearly inside a speck's texel shows it, every other one
    // keeps the frame; nothing of a speck is lost with the clear blocks left out.
    constexpr int w = 200, h = 170;
    std::vector<std::uint32_t> texels(std::size_t(w) * std::size_t(h), clear);
    const int specks[][2] = {{0, 0}, {15, 15}, {16, 16}, {31, 47}, {100, 63}, {127, 128}, {199, 0}, {0, 169}, {199, 169}, {150, 90}};
    for (const auto& [x, y] : specks)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (x + dx < w && y + dy < h)
                    texels[std::size_t(y + dy) * w + std::size_t(x + dx)] = 0xff000000u | std::uint32_t((x + dx) << 8 | (y + dy));
    const BlendImage image(texels, w, h);
    for (const float degrees : {3.0f, 30.0f, 97.0f, 181.0f, 300.0f}) {
        Frame frame(330, 330);
        const double angle = double(degrees) * 3.14159265358979 / 180;
        const Vector2 across{float(std::cos(angle) * w), float(std::sin(angle) * w)};
        const Vector2 down{float(-std::sin(angle) * h), float(std::cos(angle) * h)};
        const Vector2 origin{165 - (across.x + down.x) / 2, 165 - (across.y + down.y) / 2};
        image.DrawMapped(frame.Target(), origin, across, down, {});
        const double det = double(across.x) * down.y - double(across.y) * down.x;
        int shown = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const double dx = x + 0.5 - origin.x, dy = y + 0.5 - origin.y;
                const double s = (dx * down.y - dy * down.x) / det * w, t = (dy * across.x - dx * across.y) / det * h;
                auto near = [](double v) { return std::abs(v - std::round(v)) < 0.01; };
                if (near(s) || near(t)) continue;
                const bool inside = s > 0 && s < w && t > 0 && t < h;
                const std::uint32_t texel = inside ? texels[std::size_t(int(t)) * w + std::size_t(int(s))] : clear;
                const std::uint32_t expected = texel == clear ? grey : texel;
                ASSERT_EQ(Rgb(frame.At(x, y)), Rgb(expected)) << degrees << " degrees at " << x << "," << y;
                shown += expected != grey;
            }
        EXPECT_GT(shown, 20) << degrees;
    }
}

TEST(BlendImageTest, AStretchedPictureKeepsItsTransparentOpaqueAndTranslucentRuns) {
    // One row: opaque red, transparent, half-transparent white, opaque blue, over a grey
    // frame, drawn twice as wide (a zoom's first frames) and half as wide.
    const BlendImage image({red, clear, 0x80ffffff, blue}, 4, 1);
    struct Case {
        const char* what;
        float width;
        std::vector<std::uint32_t> expected;  // the frame's row
    };
    const std::uint32_t g = grey, w = 0x9f9f9f;
    const Case cases[] = {
        {"twice as wide", 8, {red, red, g, g, w, w, blue, blue, g, g}},
        {"half as wide: the pixel under each centre", 2, {g, blue, g, g, g, g, g, g, g, g}},
        {"three times as wide, past the frame's right edge", 12, {red, red, red, g, g, g, w, w, w, blue}},
    };
    for (const Case& c : cases) {
        Frame frame(10, 3);
        image.DrawMapped(frame.Target(), {0, 1}, {c.width, 0}, {0, 1}, {});
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(Rgb(frame.At(x, 1)), Rgb(c.expected[std::size_t(x)])) << c.what << " at " << x;
            EXPECT_EQ(Rgb(frame.At(x, 0)), Rgb(grey)) << c.what << " above, at " << x;
        }
    }
}

TEST(BlendImageTest, APictureStretchedTallerTakesThePixelUnderEachCentreOnEveryRow) {
    // Three rows of opaque, translucent and transparent runs over a frame whose every
    // pixel differs, stretched taller (each picture row over several frame rows), wider
    // and narrower, inside a clip that cuts rows and columns: each frame pixel is the
    // picture's pixel under its centre over the frame's own.
    const int w = 6, h = 3;
    std::vector<std::uint32_t> picture(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture[std::size_t(y * w + x)] = x == 2 ? clear : (x == 4 || y == 1 ? 0x80000000u : 0xff000000u) |
                                                                   std::uint32_t(40 * x + 7) << 16 | std::uint32_t(60 * y + 3);
    const BlendImage image(picture, w, h);
    struct Case {
        const char* what;
        Vector2 origin;
        float width, height;
    };
    const Case cases[] = {
        {"four times as tall and twice as wide", {1, 2}, 12, 12},
        {"seven times as tall and narrower, half a pixel off", {3.5f, -4.5f}, 4, 21},
        {"as wide, taller, past the clip on every side", {-2, -3}, 6, 40},
    };
    for (const Case& c : cases) {
        Frame frame(16, 20);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = 0xff000000u | std::uint32_t(i * 2654435761u >> 8);
        const Frame before = frame;
        BlendTarget target = frame.Target();
        target.clipX0 = 2, target.clipY0 = 1, target.clipX1 = 14, target.clipY1 = 17;
        image.DrawMapped(target, c.origin, {c.width, 0}, {0, c.height}, {});
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const float s = (float(x) + 0.5f - c.origin.x) * float(w) / c.width,
                            t = (float(y) + 0.5f - c.origin.y) * float(h) / c.height;
                const bool inside = x >= target.clipX0 && x < target.clipX1 && y >= target.clipY0 && y < target.clipY1 &&
                                    s >= 0 && s < float(w) && t >= 0 && t < float(h);
                const std::uint32_t expected =
                    inside ? BlendOver(picture[std::size_t(int(t) * w + int(s))], before.At(x, y)) : before.At(x, y);
                ASSERT_EQ(frame.At(x, y), expected) << c.what << " at " << x << "," << y;
            }
    }
}

TEST(BlendImageTest, ALongTranslucentRunStretchedBlendsEveryPixelItCovers) {
    // A row of 100 translucent pixels, each its own, drawn 150 and 70 pixels wide, plain
    // and tinted: each frame pixel is the blend of the picture's pixel under its centre.
    std::vector<std::uint32_t> row(100);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = 0x80000000u | std::uint32_t(i * 2) << 16 | std::uint32_t(255 - i);
    const BlendImage image(row, 100, 1);
    for (int width : {150, 70})
        for (BlendTint tint : {BlendTint{}, BlendTint{255, 128, 255, 200}}) {
            Frame frame(160, 1);
            image.DrawMapped(frame.Target(), {0, 0}, {float(width), 0}, {0, 1}, tint);
            for (int x = 0; x < 160; ++x) {
                std::uint32_t expected = grey;
                if (x < width) {
                    const std::uint32_t s = row[std::size_t((x + 0.5) * 100 / width)];
                    const std::uint32_t tinted = (((s >> 24) * tint.a / 255) << 24) | (((s >> 16 & 0xff) * tint.r / 255) << 16) |
                                                 (((s >> 8 & 0xff) * tint.g / 255) << 8) | ((s & 0xff) * tint.b / 255);
                    expected = BlendOver(tinted, grey);
                }
                ASSERT_EQ(frame.At(x, 0), expected) << width << " wide, tint " << int(tint.g) << ", at " << x;
            }
        }
}

TEST(BlendImageTest, TheOpaqueBoxIsTheLargestRectangleOfOpaquePixelsOnly) {
    // Pictures drawn as rows of letters: o opaque, t translucent, . transparent.
    struct Case {
        const char* what;
        std::vector<const char*> rows;
        BlendImage::Box expected;
    };
    const Case cases[] = {
        {"all opaque", {"ooo", "ooo"}, {0, 0, 3, 2}},
        {"a panel: transparent and translucent rings round an opaque middle",
         {"......", ".tttt.", ".tooo.", ".tooo.", ".tttt.", "......"}, {2, 2, 5, 4}},
        {"a translucent pixel in the middle: the longest opaque row beside it",
         {"ooooo", "ootoo", "ooooo", "ooooo"}, {0, 2, 5, 4}},
        {"the larger of two blocks", {"oo.ooo", "oo.ooo", "...ooo"}, {3, 0, 6, 3}},
        {"a skyline: the largest of its rectangles", {"..o...", ".ooo..", "ooooo."}, {1, 1, 4, 3}},
        {"a row without an opaque pixel cuts the columns", {"ooo", "t..", "oo.", "oo."}, {0, 2, 2, 4}},
        {"nothing opaque", {"tt.", ".tt"}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const int w = int(std::strlen(c.rows[0])), h = int(c.rows.size());
        std::vector<std::uint32_t> argb;
        for (const char* row : c.rows)
            for (int x = 0; x < w; ++x) argb.push_back(row[x] == 'o' ? red : row[x] == 't' ? 0x80ffffff : clear);
        const BlendImage::Box box = BlendImage(argb, w, h).OpaqueBox();
        if (c.expected.empty()) {
            EXPECT_TRUE(box.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(std::tie(box.x0, box.y0, box.x1, box.y1),
                  std::tie(c.expected.x0, c.expected.y0, c.expected.x1, c.expected.y1))
            << c.what;
    }
}

}  // namespace

namespace {

// SDL's blend of a straight-alpha pixel over the frame, as the software renderer does it.
std::uint32_t ReferenceOver(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    if (alpha == 255) return s;
    std::uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    std::uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
    d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
    return d1 | d2 | ((alpha + ((d >> 24) * (alpha ^ 0xff) >> 8)) << 24);
}

}  // namespace

TEST(BlendImageTest, APictureOfOneColourStretchedOverTheFrameBlendsItTintedOverEachPixelInsideTheClip) {
    // A popup's veil: a picture of one colour (one pixel, four by four) stretched over
    // the whole frame, translucent, opaque or transparent, plain and tinted, over a frame
    // whose pixels all differ, clipped; and its copy made to the frame's size (size 0
    // here), drawn unscaled.
    struct Case {
        std::uint32_t pixel;
        BlendTint tint;
        int size;
    };
    const Case cases[] = {{0xffffffff, {0, 0, 0, 128}, 1}, {0xffffffff, {}, 1},     {0x80ff8040, {}, 1},
                          {0x80ff8040, {200, 100, 50, 77}, 1}, {clear, {}, 1},     {0xffffffff, {0, 0, 0, 0}, 1},
                          {0xffffffff, {0, 0, 0, 16}, 4},     {0x80ff8040, {}, 4}, {0x80ff8040, {200, 100, 50, 77}, 4},
                          {0xffffffff, {0, 0, 0, 128}, 0},    {0xffffffff, {}, 0},     {0x80ff8040, {}, 0},
                          {0x80ff8040, {200, 100, 50, 77}, 0}, {clear, {}, 0},     {0xffffffff, {0, 0, 0, 0}, 0}};
    for (const Case& c : cases) {
        const int width = c.size ? c.size : 50, height = c.size ? c.size : 10;
        const BlendImage image(std::vector<std::uint32_t>(std::size_t(width * height), c.pixel), width, height);
        Frame frame(40, 6);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = 0xff000000u | std::uint32_t(i * 0x10305);
        const std::vector<std::uint32_t> before = frame.pixels;
        BlendTarget target = frame.Target();
        target.clipX0 = 3;
        target.clipX1 = 37;
        target.clipY1 = 5;
        if (c.size) image.DrawMapped(target, {-2, -1}, {50, 0}, {0, 10}, c.tint);
        else image.DrawAt(target, -2, -1, c.tint);
        const std::uint32_t s = c.pixel;
        const BlendTint t = c.tint;
        const std::uint32_t tinted = ((s >> 24) * t.a / 255) << 24 | (((s >> 16) & 0xff) * t.r / 255) << 16 |
                                     (((s >> 8) & 0xff) * t.g / 255) << 8 | ((s & 0xff) * t.b / 255);
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const std::uint32_t under = before[std::size_t(y * frame.width + x)];
                const bool inside = x >= 3 && x < 37 && y < 5;
                ASSERT_EQ(frame.At(x, y), inside ? BlendOver(tinted, under) : under)
                    << std::hex << c.pixel << " tint alpha " << std::dec << int(t.a) << ", " << c.size << " wide, at " << x
                    << "," << y;
            }
    }
}

TEST(BlendImageTest, TintedSpansOfOneColourBlendAsEachPixelAlone) {
    // Spans of one colour among others, translucent ones and a transparent one, tinted
    // over a frame whose pixels all differ.
    const std::vector<std::uint32_t> row{0xc0ffffff, 0xc0ffffff, 0xc0ffffff, 0x80102030, 0x80102030, clear, 0xffffffff,
                                         0xc0ffffff};
    BlendImage image(row, int(row.size()), 1);
    Frame frame(int(row.size()) + 2, 1);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = 0xff000000u | std::uint32_t(i * 0x1f2f3f);
    const std::vector<std::uint32_t> before = frame.pixels;
    const BlendTint tint{200, 100, 50, 128};
    image.DrawAt(frame.Target(), 1, 0, tint);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::uint32_t s = row[i];
        const std::uint32_t tinted = ((s >> 24) * tint.a / 255) << 24 | (((s >> 16) & 0xff) * tint.r / 255) << 16 |
                                     (((s >> 8) & 0xff) * tint.g / 255) << 8 | ((s & 0xff) * tint.b / 255);
        EXPECT_EQ(frame.At(int(i) + 1, 0), ReferenceOver(tinted, before[i + 1])) << i;
    }
    EXPECT_EQ(frame.At(0, 0), before[0]);
    EXPECT_EQ(frame.At(int(row.size()) + 1, 0), before.back());
}

TEST(BlendImageTest, AStretchedPictureBlendsItsPartsOfOneColourAsEachPixelAlone) {
    // A row with parts of one colour (translucent, opaque, between distinct pixels and a
    // transparent one) stretched over a frame whose pixels all differ, wide enough that a
    // part covers many frame pixels, and narrowed; plain and tinted.
    const std::vector<std::uint32_t> row{0x60ff8040, 0x60ff8040, 0x60ff8040, 0x90102030, 0x91102030, clear,
                                         0xffffffff, 0xffffffff, 0x60ff8040, 0x60ff8040, 0x20000000};
    const BlendImage image(row, int(row.size()), 1);
    for (const float width : {97.5f, 41.0f, 7.0f})
        for (const BlendTint tint : {BlendTint{}, BlendTint{200, 100, 50, 128}}) {
            Frame frame(110, 1);
            for (std::size_t i = 0; i < frame.pixels.size(); ++i)
                frame.pixels[i] = 0xff000000u | std::uint32_t(i * 0x1f2f3f);
            const std::vector<std::uint32_t> before = frame.pixels;
            image.DrawMapped(frame.Target(), {1.25f, 0}, {width, 0}, {0, 1}, tint);
            for (int x = 0; x < 110; ++x) {
                std::uint32_t expected = before[std::size_t(x)];
                const float s = (float(x) + 0.5f - 1.25f) * float(row.size()) / width;
                if (s >= 0 && s < float(row.size())) {
                    const std::uint32_t p = row[std::size_t(s)];
                    const std::uint32_t tinted = ((p >> 24) * tint.a / 255) << 24 | (((p >> 16) & 0xff) * tint.r / 255) << 16 |
                                                 (((p >> 8) & 0xff) * tint.g / 255) << 8 | ((p & 0xff) * tint.b / 255);
                    expected = ReferenceOver(tinted, expected);
                }
                ASSERT_EQ(frame.At(x, 0), expected) << width << " wide, tint " << int(tint.g) << ", at " << x;
            }
        }
}

TEST(BlendImageTest, RunsOfEveryLengthAndKindDrawAsEachPixelBlendedAlone) {
    // Rows of runs one to nine pixels long of opaque, translucent and transparent pixels,
    // so that runs begin and end at every place among groups of four, and one long run of
    // each kind; pictures of several widths drawn over a frame whose pixels all differ.
    std::mt19937 random(11);
    const std::uint32_t alphas[] = {0x00, 0xff, 0x01, 0x80, 0xfe};
    for (const int width : {1, 3, 4, 5, 8, 13, 67}) {
        const int height = 9;
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width;) {
                const std::uint32_t alpha = alphas[random() % std::size(alphas)];
                const int length = y == 0 ? width : int(1 + random() % 9);
                for (int k = 0; k < length && x < width; ++k, ++x)
                    pixels.push_back(alpha << 24 | (std::uint32_t(random()) & 0xffffff));
            }
        }
        const BlendImage image(pixels, width, height);
        Frame frame(width + 2, height);
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = 0xff000000u | std::uint32_t(i * 0x1f2f3f);
        const std::vector<std::uint32_t> before = frame.pixels;
        image.DrawAt(frame.Target(), 1, 0, {});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width + 2; ++x) {
                const std::uint32_t under = before[std::size_t(y * (width + 2) + x)];
                const std::uint32_t expected =
                    x == 0 || x == width + 1 ? under : ReferenceOver(pixels[std::size_t(y * width + x - 1)], under);
                ASSERT_EQ(frame.At(x, y), expected) << width << " wide, at " << x << "," << y;
            }
    }
}
