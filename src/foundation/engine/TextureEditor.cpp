/*
 * Edits one texture in place by one of two routes, chosen when the editor is constructed: copies
 * on the graphics device, or direct writes to the raw pixels. CopyTexture and FillEmpty both
 * branch on that choice. The raw route addresses pixels as y * width + x and clips each rectangle
 * first. Call Apply once the edits are done.
 */
#include "foundation/engine/TextureEditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "foundation/core/log/Errors.h"
#include "foundation/engine/EmptyTexture.h"
#include "platform/render/Graphics.h"

namespace Core::Utils::Engine {
namespace {
std::optional<bool> deviceCopies;
}  // namespace

bool TextureEditor::useCopyTexture() {
    if (!deviceCopies) deviceCopies = Platform::Graphics::CopyTextureSupported();
    return *deviceCopies;
}

// Affects editors constructed later; an existing one keeps the choice stored in its copyOnDevice.
void TextureEditor::ForgetDeviceChoice() { deviceCopies.reset(); }

TextureEditor::TextureEditor(Platform::Texture& texture)
    : texture(texture), width(texture.width()), height(texture.height()), copyOnDevice(useCopyTexture()) {
    // The raw route writes whole Color32 values, so it needs this pixel layout and pixels it can
    // reach; device copies skip the check.
    if (!copyOnDevice && (texture.format() != Platform::TextureFormat::rgba32 || !texture.HasPixels()))
        throw InvalidOperationError(fmt::format("Unsupported texture format {} for non-copyTexture mode",
                                                Platform::ToString(texture.format())));
}

void TextureEditor::CopyTexture(const Platform::Texture& src, int srcX, int srcY, int srcWidth, int srcHeight, int dstX,
                                int dstY) {
    if (copyOnDevice) {
        Platform::Graphics::CopyTexture(src, srcX, srcY, srcWidth, srcHeight, texture, dstX, dstY);
        return;
    }
    auto from = src.GetRawTextureData();
    auto to = texture.GetRawTextureData();
    // Only the source is checked here, since the constructor has already checked the edited
    // texture.
    if (from.empty())
        throw InvalidOperationError(fmt::format("Unsupported texture format {} for non-copyTexture mode",
                                                Platform::ToString(src.format())));
    // Two textures of equal size copied whole have matching rows, so a single block copy will do.
    if (srcX == 0 && srcY == 0 && dstX == 0 && dstY == 0 && src.width() == width && src.height() == height &&
        srcWidth == width && srcHeight == height) {
        std::copy(from.begin(), from.end(), to.begin());
        return;
    }
    // Row by row; a rectangle reaching outside either texture is cut to what lies inside
    // both, so a wrong rectangle cannot write past the pixels.
    if (srcX < 0) { srcWidth += srcX; dstX -= srcX; srcX = 0; }
    // Cutting the source's low edge moves the destination by the same amount: srcY -2, height 10
    // and dstY 5 become 0, 8 and 7.
    if (srcY < 0) { srcHeight += srcY; dstY -= srcY; srcY = 0; }
    // The reverse case: dstX -3, width 10 and srcX 4 become 0, 7 and 7. This must come before the
    // upper limits below, which use the shifted origins.
    if (dstX < 0) { srcWidth += dstX; srcX -= dstX; dstX = 0; }
    if (dstY < 0) { srcHeight += dstY; srcY -= dstY; dstY = 0; }
    // Limits the width to what remains in both textures: 10 pixels from x 60 of a source 64 wide
    // leave 4. The result can be zero or negative, and then the loop copies nothing.
    srcWidth = std::min({srcWidth, src.width() - srcX, width - dstX});
    srcHeight = std::min({srcHeight, src.height() - srcY, height - dstY});
    for (int k = 0; k < srcHeight && srcWidth > 0; ++k)
        std::memcpy(&to[std::size_t(dstY + k) * std::size_t(width) + std::size_t(dstX)],
                    &from[std::size_t(srcY + k) * std::size_t(src.width()) + std::size_t(srcX)],
                    std::size_t(srcWidth) * sizeof(Platform::Color32));
}

void TextureEditor::CopyTexture(const Platform::Texture& src) {
    CopyTexture(src, 0, 0, src.width(), src.height(), 0, 0);
}

void TextureEditor::FillEmpty(int startX, int startY, int fillWidth, int fillHeight) {
    if (copyOnDevice) FillEmptyCopyTexture(startX, startY, fillWidth, fillHeight);
    else FillEmptyRawData(startX, startY, fillWidth, fillHeight);
}

void TextureEditor::FillEmpty() { FillEmpty(0, 0, width, height); }

void TextureEditor::FillEmptyCopyTexture(int startX, int startY, int fillWidth, int fillHeight) {
    const Platform::Texture* tile = EmptyTexture::instance()->texture();
    // Without the shared tile there is nothing to copy from, so the area keeps its contents.
    if (!tile) return;
    constexpr int step = EmptyTexture::size;
    // Covers the area tile by tile and trims the last column and row: if the tile were 64 wide, a
    // width of 150 would take pieces of 64, 64 and 22.
    for (int y = startY; y < startY + fillHeight; y += step)
        for (int x = startX; x < startX + fillWidth; x += step)
            Platform::Graphics::CopyTexture(*tile, 0, 0, std::min(step, startX + fillWidth - x),
                                            std::min(step, startY + fillHeight - y), texture, x, y);
}

void TextureEditor::FillEmptyRawData(int startX, int startY, int fillWidth, int fillHeight) {
    auto pixels = texture.GetRawTextureData();
    int x0 = std::max(startX, 0), y0 = std::max(startY, 0);
    // The ends are computed from the unclipped start, so startX -4 with width 10 clears x 0 to 5,
    // not 0 to 9.
    int x1 = std::min(startX + fillWidth, width), y1 = std::min(startY + fillHeight, height);
    for (int y = y0; y < y1; ++y)
        std::fill_n(&pixels[std::size_t(y) * std::size_t(width) + std::size_t(x0)], std::max(0, x1 - x0),
                    Platform::Color32{});
}

Platform::Texture& TextureEditor::Apply() {
    texture.Apply();
    return texture;
}

}  // namespace Core::Utils::Engine
