#pragma once
// One drawn quad of a frame. Renderers (sprites, skeletons, particles, texts) turn what
// they show into these; the render phase sorts them and hands the list to the backend
// (the headless backend keeps it, the window draws it). The same list, written as text,
// is the frame's draw list that tests compare instead of pixels.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

class FontFile;
class Material;
class Texture;

// The path of the object that drew a quad: one text shared by all the quads a
// renderer makes, so collecting a frame does not copy it for every quad.
class DrawPath {
public:
    DrawPath() = default;
    DrawPath(std::string text) : shared(std::make_shared<const std::string>(std::move(text))) {}
    DrawPath(const char* text) : DrawPath(std::string(text)) {}

    const std::string& str() const { return shared ? *shared : Empty(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return str().empty(); }
    friend bool operator==(const DrawPath& a, std::string_view b) { return a.str() == b; }

private:
    static const std::string& Empty() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const std::string> shared;
};

struct DrawItem {
    // The sprite's key in the sprite sheet; the backend finds its atlas page and its
    // rectangle there. Empty when `texture` is given.
    std::string sprite;
    // The quad's corners in world units, counter-clockwise from the bottom-left
    // (bottom-left, bottom-right, top-right, top-left).
    std::array<Vector2, 4> corners{};
    // Multiplies the sprite's pixels (alpha included).
    Color color = Color::white();
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Depth: within one layer and order the larger z is further away and drawn first.
    float z = 0;
    // The material instance the quad is drawn with; null draws the plain sprite.
    const Material* material = nullptr;
    // Instead of a sprite of the sheet: a texture of its own (a composited skin page, a
    // text's glyphs) and the part of it to draw, in 0..1 with y up (the whole texture
    // when absent).
    const Texture* texture = nullptr;
    std::optional<Rect> uv;
    // A run of text instead of a picture: the characters, drawn with `font` to fill the
    // quad's height (ascent to descent), slanted when `italic`.
    std::string text;
    const FontFile* font = nullptr;
    bool italic = false;
    // Only the part of the quad inside this world rectangle shows (interface masks).
    std::optional<Rect> clip;
    // 0 draws the colours as they are, 1 in shades of grey, between them a blend.
    float greyscale = 0;
    // The names from the root down to the object that drew it, joined by "/".
    DrawPath path;
};

// The drawing order of the render phase: by sorting layer, then order in layer, then
// the furthest first (z descending). Items that tie keep the order they were collected
// in (scene order), so the phase sorts with a stable sort. Input uses the same order to
// find what was hit on top.
struct DrawOrder {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;

    static DrawOrder Of(const DrawItem& item) { return {item.sortingLayer, item.sortingOrder, item.z}; }
};

// True when `a` is drawn before (beneath) `b`.
constexpr bool DrawsBefore(const DrawOrder& a, const DrawOrder& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.z > b.z;
}

inline bool DrawsBefore(const DrawItem& a, const DrawItem& b) { return DrawsBefore(DrawOrder::Of(a), DrawOrder::Of(b)); }

}  // namespace Platform
