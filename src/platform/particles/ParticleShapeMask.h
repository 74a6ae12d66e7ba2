#pragma once
// The opaque pixels of a sprite as emission points: particles start on a random opaque
// pixel (anywhere inside it), in the sprite's local units around its pivot.

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

struct Sprite;

struct ParticleShapeMask {
    std::vector<Vector2> pixelCentres;  // local units
    float pixelSize = 0.01f;            // local units of one pixel

    bool empty() const { return pixelCentres.empty(); }

    // From RGBA32 pixels, rows from the bottom; a pixel counts when its alpha is above
    // `alphaThreshold` (0..255). `pivot` is in 0..1 of the sprite (0.5, 0.5: centre).
    static ParticleShapeMask FromRgba(int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                                      Vector2 pivot = {0.5f, 0.5f}, uint8_t alphaThreshold = 0);
    // The opaque pixels of a sprite whose texture holds its pixels; for an atlas page
    // whose pixels only the window holds, the whole rectangle of the sprite.
    static ParticleShapeMask FromSprite(const Sprite& sprite, uint8_t alphaThreshold = 0);
};

}  // namespace Platform
