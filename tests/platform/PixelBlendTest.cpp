// The software renderer's blend of runs and spans: four pixels at a time must give
// the bits SDL's one-pixel blend gives, at every alpha, length and offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/window/PixelBlend.h"

using namespace Platform;

namespace {

// SDL's blend of one straight-alpha pixel, written out; a transparent one is skipped.
std::uint32_t Reference(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t rb = ((d & 0xff00ff) + (((s & 0xff00ff) - (d & 0xff00ff)) * a >> 8)) & 0xff00ff;
    const std::uint32_t g = ((d & 0xff00) + (((s & 0xff00) - (d & 0xff00)) * a >> 8)) & 0xff00;
    return rb | g | ((a + ((d >> 24) * (255 - a) >> 8)) << 24);
}

TEST(PixelBlendTest, RunsAndSpansGiveTheOnePixelBlendsBits) {
    std::mt19937 random(7);
    // Alphas 0, 255 and between them, so a group of four mixes all three kinds; or one
    // kind over eight pixels running, so whole groups are transparent or opaque.
    auto pixel = [&](std::uint32_t kind) {
        const std::uint32_t rgb = random() & 0xffffff;
        const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        return (a << 24) | rgb;
    };
    for (const bool grouped : {false, true})
    for (int n : {0, 1, 3, 4, 5, 8, 13, 64}) {
        for (int offset : {0, 1, 3}) {
            std::vector<std::uint32_t> src(std::size_t(n + offset)), dst(src.size());
            std::uint32_t kind = 0;
            for (std::size_t i = 0; i < src.size(); ++i) {
                if (!grouped || i % 8 == 0) kind = random() % 4;
                src[i] = pixel(kind);
            }
            for (auto& p : dst) p = random();
            std::vector<std::uint32_t> expected = dst;
            for (int i = 0; i < n; ++i)
                expected[std::size_t(offset + i)] = Reference(src[std::size_t(offset + i)], dst[std::size_t(offset + i)]);
            BlendRun(dst.data() + offset, src.data() + offset, n);
            EXPECT_EQ(dst, expected) << "run of " << n << " at " << offset << (grouped ? ", grouped" : "");
        }
    }
    // Every alpha of one colour over a row of every kind of frame pixel: random ones,
    // then each value in every channel (a length past the groups of four leaves a tail).
    std::vector<std::uint32_t> frame(37);
    for (auto& p : frame) p = random();
    for (std::uint32_t v = 0; v < 256; ++v) {
        frame.push_back(v * 0x01010101u);
        frame.push_back((v << 24) | ((255 - v) << 16) | (v << 8) | (255 - v));
    }
    frame.push_back(random());
    for (std::uint32_t a = 0; a < 256; ++a)
    for (const std::uint32_t rgb : {std::uint32_t(random() & 0xffffffu), 0xffffffu, 0x000000u}) {
        const std::uint32_t colour = (a << 24) | rgb;
        std::vector<std::uint32_t> dst = frame, expected = frame;
        for (std::size_t i = 1; i < frame.size(); ++i) expected[i] = Reference(colour, frame[i]);
        BlendSpan(dst.data() + 1, int(frame.size()) - 1, colour);
        EXPECT_EQ(dst, expected) << "colour " << std::hex << colour;
        EXPECT_EQ(BlendOver(colour, frame[0]), Reference(colour, frame[0])) << "colour " << std::hex << colour;
    }
}

}  // namespace
