/*
 * Creates textures, with pixels in memory or standing for a file, and gives bounds-checked access
 * to single pixels. The pixel vector is filled only for rgba32 textures made by size; where it is
 * empty, reads give transparent black and writes do nothing.
 */
#include "platform/render/Texture.h"

#include <stdexcept>
#include <string>

namespace Platform {

std::string_view ToString(TextureFormat format) {
    switch (format) {
        case TextureFormat::rgba32: return "RGBA32";
        case TextureFormat::rgb24: return "RGB24";
        case TextureFormat::alpha8: return "Alpha8";
    }
    return "?";
}

std::uint64_t Texture::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

Texture::Texture(int width, int height, TextureFormat format) : texWidth(width), texHeight(height), texFormat(format) {
    // Refusing negative sizes also keeps the casts to size_t below from wrapping to huge counts.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    if (format == TextureFormat::rgba32) pixels.assign(std::size_t(width) * std::size_t(height), Color32{});
}

// The format stays rgba32 although there are no pixels, so ask HasPixels, not the format, before
// using them.
Texture Texture::FromFile(std::string file, int width, int height) {
    Texture page;
    page.texWidth = width;
    page.texHeight = height;
    page.sourceFile = std::move(file);
    return page;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (pixels.empty() || x < 0 || y < 0 || x >= texWidth || y >= texHeight) return {};
    // Rows follow one another from the bottom: in a texture 4 wide, pixel (1, 2) is at index 9.
    return pixels[std::size_t(y) * std::size_t(texWidth) + std::size_t(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (pixels.empty() || x < 0 || y < 0 || x >= texWidth || y >= texHeight) return;
    pixels[std::size_t(y) * std::size_t(texWidth) + std::size_t(x)] = color;
}

}  // namespace Platform
