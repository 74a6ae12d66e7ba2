#include "platform/particles/ParticleShapeMask.h"

namespace Platform {

ParticleShapeMask ParticleShapeMask::FromRgba(int width, int height, const uint8_t* rgba, float pixelsPerUnit,
                                              Vector2 pivot, uint8_t alphaThreshold) {
    ParticleShapeMask mask;
    if (width <= 0 || height <= 0 || !rgba || pixelsPerUnit <= 0) return mask;
    mask.pixelSize = 1.f / pixelsPerUnit;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] > alphaThreshold)
                mask.pixelCentres.push_back({(float(x) + 0.5f - pivot.x * float(width)) * mask.pixelSize,
                                             (float(y) + 0.5f - pivot.y * float(height)) * mask.pixelSize});
    return mask;
}

}  // namespace Platform
