/*
 * Turns a picture into a list of points in local units around the pivot, together with the side of
 * the square each point stands for. FromSprite copies the sprite's rectangle out of a readable
 * RGBA texture and leaves the alpha test to FromRgba; otherwise it covers the whole rectangle with
 * a coarse grid.
 */
#include "platform/particles/ParticleShapeMask.h"

#include <algorithm>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace Platform {

ParticleShapeMask ParticleShapeMask::FromRgba(int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                                              Vector2 pivot, uint8_t alphaThreshold) {
    ParticleShapeMask mask;
    // Bad input gives an empty mask, not an error; ParticleSystem then starts its particles at the
    // origin.
    if (width <= 0 || height <= 0 || !rgba || pixelsPerUnit <= 0) return mask;
    mask.pixelSize = 1.f / pixelsPerUnit;
    // The half moves from a pixel's corner to its centre. With width 4, pivot 0.5 and 100 pixels
    // per unit, x = 0 gives (0.5 - 2) * 0.01 = -0.015 and x = 3 gives 0.015.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] > alphaThreshold)
                mask.pixelCentres.push_back({(float(x) + 0.5f - pivot.x * float(width)) * mask.pixelSize,
                                             (float(y) + 0.5f - pivot.y * float(height)) * mask.pixelSize});
    return mask;
}

ParticleShapeMask ParticleShapeMask::FromSprite(const Sprite& sprite, uint8_t alphaThreshold) {
    const int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y);
    const int width = int(sprite.rect.width), height = int(sprite.rect.height);
    const Texture* texture = sprite.texture;
    if (texture && texture->HasPixels() && texture->format() == TextureFormat::rgba32) {
        // A negative size would become huge as size_t, so it is clamped to zero; FromRgba then
        // returns an empty mask.
        std::vector<uint8_t> rgba(size_t(std::max(0, width)) * size_t(std::max(0, height)) * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color32 c = texture->GetPixel(x0 + x, y0 + y);
                uint8_t* out = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
                out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            }
        return FromRgba(width, height, rgba.data(), sprite.pixelsPerUnit, sprite.pivot, alphaThreshold);
    }
    ParticleShapeMask mask;
    if (width <= 0 || height <= 0 || sprite.pixelsPerUnit <= 0) return mask;
    // Cells of 4 pixels: as even a cover as single pixels, with a sixteenth of the points.
    constexpr int cell = 4;
    // The size is that of a cell, so the emitter's random offset fills all 4 pixels. With width 8,
    // pivot 0.5 and 100 pixels per unit, the centres lie at x = -0.02 and 0.02, and pixelSize is
    // 0.04.
    mask.pixelSize = float(cell) / sprite.pixelsPerUnit;
    for (int y = 0; y < height; y += cell)
        for (int x = 0; x < width; x += cell)
            mask.pixelCentres.push_back({(float(x) + cell / 2.0f - sprite.pivot.x * float(width)) / sprite.pixelsPerUnit,
                                         (float(y) + cell / 2.0f - sprite.pivot.y * float(height)) / sprite.pixelsPerUnit});
    return mask;
}

}  // namespace Platform
