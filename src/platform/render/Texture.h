#pragma once
// A picture in memory that the window uploads to the graphics device: 32-bit RGBA
// (8 bits a channel) without mipmaps, rows from the bottom of the image. Edits go to
// the pixels; Apply marks them for upload, which the window does once, before it next
// draws with the texture. A texture may also stand for an atlas page whose pixels only
// the window holds (its size known, no pixels in memory).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class TextureFormat { rgba32, rgb24, alpha8 };
std::string_view ToString(TextureFormat format);

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

class Texture {
public:
    // A texture of the size, every pixel transparent black.
    Texture(int width, int height, TextureFormat format = TextureFormat::rgba32);
    // A texture of the size whose pixels live in a file that the window loads
    // (an atlas page); it has no pixels in memory.
    static Texture FromFile(std::string file, int width, int height);

    int width() const { return texWidth; }
    int height() const { return texHeight; }
    TextureFormat format() const { return texFormat; }
    // The file the pixels come from, for atlas pages; empty otherwise.
    const std::string& file() const { return sourceFile; }
    bool HasPixels() const { return !pixels.empty(); }
    // Unique for the run: tells a new texture from an old one at the same address.
    std::uint64_t id() const { return textureId; }

    std::string name;

    // The pixels of an rgba32 texture, row by row from the bottom; empty for other
    // formats and for file-backed pages.
    std::span<Color32> GetRawTextureData() { return pixels; }
    std::span<const Color32> GetRawTextureData() const { return pixels; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    // Marks the pixels for upload. Counts the uploads asked for, so a backend uploads
    // once per change.
    void Apply() { ++appliedVersion; }
    std::uint64_t appliedVersionNumber() const { return appliedVersion; }

private:
    Texture() = default;

    int texWidth = 0, texHeight = 0;
    TextureFormat texFormat = TextureFormat::rgba32;
    std::string sourceFile;
    std::vector<Color32> pixels;
    std::uint64_t appliedVersion = 0;
    std::uint64_t textureId = NextId();

    static std::uint64_t NextId();
};

}  // namespace Platform
