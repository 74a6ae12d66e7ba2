#pragma once
// A picture kept in memory for the software renderer, blended by our own loops into a
// 32-bit frame (x, r, g, b from the high byte down). SDL's software blitter walks every
// pixel of a copy and allocates for each turned one; this one keeps each row as runs of
// opaque and of translucent pixels, skips the transparent ones, copies opaque runs
// whole and blends the rest as SDL does, and samples turned quads in place.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

// Where blending writes: the frame's pixels and the part of it that may change.
struct BlendTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // x0 <= x < x1, y0 <= y < y1
};

// Multiplies the picture's channels (255 keeps them).
struct BlendTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool plain() const { return (r & g & b & a) == 255; }
};

class BlendImage {
public:
    BlendImage() = default;
    // Pixels as 0xAARRGGBB, rows from the top.
    BlendImage(std::vector<std::uint32_t> argb, int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w <= 0 || h <= 0; }
    const std::vector<std::uint32_t>& argb() const;
    // The pixels, shared (a copy of the picture shares them too), for a reader elsewhere.
    std::shared_ptr<const std::vector<std::uint32_t>> sharedArgb() const { return pixels; }

    // A rectangle of the picture's pixels that are all opaque, the largest there is
    // (x0 <= x < x1, y0 <= y < y1; empty when none is): what the picture hides of the
    // frame under it. Found once, when first asked.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    Box OpaqueBox() const;
    // The same box of 0xAARRGGBB pixels, rows from the top (for a reader elsewhere).
    static Box OpaqueBoxOf(const std::vector<std::uint32_t>& argb, int width, int height);
    // Takes the box found elsewhere of these same pixels.
    void KnowOpaqueBox(Box box) const { opaque = box; }
    bool knowsOpaqueBox() const { return opaque.has_value(); }

    // The picture with its top-left pixel at (x, y).
    void DrawAt(const BlendTarget& target, int x, int y, BlendTint tint) const;
    // The picture over the parallelogram whose top-left corner is `origin` and whose
    // top and left edges run along `across` and `down` (screen pixels, y down);
    // each frame pixel takes the picture's pixel under its centre.
    void DrawMapped(const BlendTarget& target, Vector2 origin, Vector2 across, Vector2 down, BlendTint tint) const;

private:
    // DrawMapped of an upright quad, origin..origin + (width, height), unmirrored.
    void DrawStretched(const BlendTarget& target, Vector2 origin, float width, float height, BlendTint tint) const;

    // Whether any pixel of u0 <= u <= u1, v0 <= v <= v1 shows (is not transparent),
    // answered by tiles of the picture: true may also mean a transparent box that shares
    // a tile with a shown pixel.
    bool ShowsAnyIn(int u0, int v0, int u1, int v1) const;

    struct Run {
        std::uint16_t x0, x1;  // x0 <= x < x1
        bool opaque;
    };

    int w = 0, h = 0;
    std::shared_ptr<const std::vector<std::uint32_t>> pixels;  // null while empty
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowRuns;  // the runs of row y are rowRuns[y] .. rowRuns[y + 1]
    mutable std::optional<Box> opaque;
    // Every pixel of this colour (a veil's stretched square): each run blends as one span.
    std::optional<std::uint32_t> onlyColour;
    // For tile (i, j) of tileSize texels, how many tiles up to it and to its left hold a
    // shown pixel (a summed table with a zero row and column first), made when first asked.
    static constexpr int tileShift = 4;
    mutable std::vector<std::uint32_t> shownTiles;
    mutable int tilesAcross = 0;
};

}  // namespace Platform
