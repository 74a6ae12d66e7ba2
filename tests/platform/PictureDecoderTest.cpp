// Downloaded pictures as sprites: the size read from a PNG's or a JPEG's header, the
// side cap on the header and on what the decoder read, and the sprite holding its
// texture. (The window's own decoder is tested with the window.)
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/PictureDecoder.h"
#include "platform/render/Sprite.h"

using namespace Platform;

namespace {

// Goes by the string's own length, so zero bytes inside a header are kept.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// High byte first, as JPEG stores its numbers: 64 becomes 00 40.
std::string Be16(int v) { return {char((v >> 8) & 0xff), char(v & 0xff)}; }

std::string PngHeader(int width, int height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The length is passed explicitly because the text starts with zero bytes and would otherwise
    // end at once. These are the chunk's length, 13, and its type.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // Four bytes each, highest first, width before height: 35 becomes 00 00 00 23.
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xff);
    return b + "rest";
}

// A JPEG start: an APP0 segment, then a start-of-frame of that size.
std::string JpegHeader(int width, int height, char frameMarker = '\xc0') {
    std::string b = "\xff\xd8";
    // A segment's length counts its own two bytes, so 16 stands for 14 bytes of filler.
    b += "\xff\xe0" + Be16(16) + std::string(14, 'j');
    // Height comes before width here, the reverse of PNG. A reader has to step over the segment
    // before this to find them.
    b += std::string("\xff") + frameMarker + Be16(17) + "\x08" + Be16(height) + Be16(width) + "\x03";
    return b + std::string(12, 'x');
}

class PictureDecoderTest : public ::testing::Test {
protected:
    // The installed decoder outlives a test body, and one test relies on there being none.
    void TearDown() override { PictureDecoder::Reset(); }
};

TEST_F(PictureDecoderTest, TheHeaderGivesTheSizeOfPngAndJpegPicturesOnly) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    // The cut at 24 bytes falls right after the frame's length, before its height and width. In
    // the PNG case, offset 12 is the chunk type, after 8 signature bytes and 4 length bytes.
    const Case cases[] = {
        {"png", PngHeader(35, 20), std::pair{35, 20}},
        {"baseline jpeg after an app segment", JpegHeader(64, 48), std::pair{64, 48}},
        {"progressive jpeg", JpegHeader(30, 31, '\xc2'), std::pair{30, 31}},
        {"jpeg cut inside its frame", JpegHeader(64, 48).substr(0, 24), std::nullopt},
        {"png without its header chunk", PngHeader(35, 20).replace(12, 4, "IDAT"), std::nullopt},
        {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PictureDecoder::SizeOf(Bytes(c.bytes)), c.size);
    }
}

TEST_F(PictureDecoderTest, WithoutADecoderTheSpriteHasThePicturesSizeAndNoPixels) {
    ASSERT_FALSE(PictureDecoder::HasDecoder());
    // With no decoder the size can come only from the header, and the texture is made without
    // pixels.
    auto sprite = PictureDecoder::MakeSprite(Bytes(JpegHeader(64, 48)), 1024, "avatars/downloaded");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width(), 64);
    EXPECT_EQ(sprite->texture->height(), 48);
    EXPECT_FALSE(sprite->texture->HasPixels());
    EXPECT_EQ(sprite->rect.width, 64);
    EXPECT_EQ(sprite->rect.height, 48);
    EXPECT_EQ(sprite->pivot.x, 0);
    EXPECT_EQ(sprite->pivot.y, 0);
    EXPECT_EQ(sprite->name, "avatars/downloaded");

    EXPECT_FALSE(PictureDecoder::MakeSprite(Bytes(PngHeader(1025, 10)), 1024, "x")) << "wider than the cap";
    EXPECT_FALSE(PictureDecoder::MakeSprite(Bytes(PngHeader(0, 10)), 1024, "x"));
    EXPECT_FALSE(PictureDecoder::MakeSprite(Bytes("not a picture"), 1024, "x"));
}

TEST_F(PictureDecoderTest, WhatTheDecoderReadsIsCappedAndTheSpriteKeepsItsTexture) {
    int side = 8;
    // Captures side by reference, so a later assignment changes what the installed decoder
    // returns.
    PictureDecoder::Install([&side](std::span<const std::uint8_t>) -> std::optional<Texture> {
        if (side == 0) return std::nullopt;
        Texture texture(side, side);
        texture.SetPixel(0, 0, {10, 20, 30, 255});
        return texture;
    });
    auto sprite = PictureDecoder::MakeSprite(Bytes(PngHeader(8, 8)), 16, "a");
    ASSERT_TRUE(sprite);
    // A plain pointer that owns nothing: it stays valid only as long as sprite is held. With the
    // decoder gone, the pixel read below must come from the sprite's own texture.
    const Texture* texture = sprite->texture;
    PictureDecoder::Reset();
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{10, 20, 30, 255})) << "the sprite holds its texture";

    // Installed again because the reset above removed the first one. Both failures below pass the
    // header check, since 8 x 8 is within the cap of 16.
    PictureDecoder::Install([&side](std::span<const std::uint8_t>) -> std::optional<Texture> {
        if (side == 0) return std::nullopt;
        return Texture(side, side);
    });
    side = 40;  // the header says 8 x 8, the pixels are larger than the cap
    EXPECT_FALSE(PictureDecoder::MakeSprite(Bytes(PngHeader(8, 8)), 16, "a"));
    side = 0;  // the decoder cannot read them
    EXPECT_FALSE(PictureDecoder::MakeSprite(Bytes(PngHeader(8, 8)), 16, "a"));
}

}  // namespace
