/*
 * Copies pixel rectangles between the raw pixel arrays of two textures, row by row, after clipping
 * them to both. The support flag is only stored and reported: CopyTexture does not look at it, so
 * the choice is the caller's.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Texture.h"

namespace Platform {
namespace {
bool copySupported = true;
std::uint64_t copies = 0;
}  // namespace

void Graphics::CopyTexture(const Texture& src, int srcX, int srcY, int width, int height, Texture& dst, int dstX,
                           int dstY) {
    // Counts calls, so one that ends up copying nothing is counted too.
    ++copies;
    auto from = src.GetRawTextureData();
    auto to = dst.GetRawTextureData();
    if (from.empty() || to.empty()) return;
    // Clip against the source, then against the destination.
    if (srcX < 0) { width += srcX; dstX -= srcX; srcX = 0; }
    if (srcY < 0) { height += srcY; dstY -= srcY; srcY = 0; }
    // Cutting one side moves the other along: srcX 0, dstX -3, width 10 become srcX 3, dstX 0,
    // width 7.
    if (dstX < 0) { width += dstX; srcX -= dstX; dstX = 0; }
    if (dstY < 0) { height += dstY; srcY -= dstY; dstY = 0; }
    width = std::min({width, src.width() - srcX, dst.width() - dstX});
    height = std::min({height, src.height() - srcY, dst.height() - dstY});
    // Must come before the casts below, where a negative width would turn into a huge size.
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const auto* in = &from[std::size_t(srcY + row) * std::size_t(src.width()) + std::size_t(srcX)];
        auto* out = &to[std::size_t(dstY + row) * std::size_t(dst.width()) + std::size_t(dstX)];
        std::memcpy(out, in, std::size_t(width) * sizeof(Color32));
    }
}

bool Graphics::CopyTextureSupported() { return copySupported; }
void Graphics::SetCopyTextureSupported(bool supported) { copySupported = supported; }
std::uint64_t Graphics::CopyCount() { return copies; }

}  // namespace Platform
