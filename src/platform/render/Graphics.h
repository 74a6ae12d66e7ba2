#pragma once
// Copies between textures as the graphics device does them (rectangles of pixels, no
// scaling). Whether the device offers them is a fact of the device; tests switch it.

#include <cstdint>

namespace Platform {

class Texture;

class Graphics {
public:
    // Copies the rectangle (srcX, srcY, width, height) of src to (dstX, dstY) of dst,
    // rows from the bottom. The part that falls outside either texture is left out.
    static void CopyTexture(const Texture& src, int srcX, int srcY, int width, int height, Texture& dst, int dstX,
                            int dstY);

    static bool CopyTextureSupported();
    static void SetCopyTextureSupported(bool supported);
    // Copies made since the start (tests read it).
    static std::uint64_t CopyCount();
};

}  // namespace Platform
