#pragma once
// A picture of the sprite sheet in a rectangle. Simple stretches the sprite over the
// rectangle (keeping its aspect when asked); sliced keeps the sprite's border strips
// at their size and stretches the middle (a nine-patch frame); tiled repeats the
// sprite at its size from the lower-left corner, cutting the last row and column (with
// borders: the corners as sliced, the strips and the middle repeated); filled shows a
// part of the sprite: from one edge (horizontal, vertical) or a sector from the top,
// clockwise or not (radial), as large as fillAmount. Without a sprite the rectangle is
// filled with the colour.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

namespace Platform {

struct Sprite;

enum class ImageType { simple, sliced, tiled, filled };
enum class FillMethod { horizontal, vertical, radial360 };

class Image : public Graphic {
public:
    // The sprite's key in the sheet; empty draws the plain colour.
    std::string sprite;
    ImageType type = ImageType::simple;
    bool preserveAspect = false;
    // The sliced borders in the sprite's pixels: left, bottom, right, top.
    std::vector<float> border{0, 0, 0, 0};
    // Sprite pixels per canvas unit of the borders.
    float pixelsPerUnitMultiplier = 1;
    FillMethod fillMethod = FillMethod::horizontal;
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom.
    int fillOrigin = 0;
    float fillAmount = 1;
    // Radial: the sector grows clockwise from the top, else anticlockwise.
    bool fillClockwise = true;

    // Tiled: the texture rectangle of the repeating picture, as a wrapping texture's
    // rectangle in tiles. Its width and height are the tiles across and up the
    // rectangle, stretched to fill it (negative mirrors them), x and y shift the pattern
    // by that many tiles (moving x runs the tiles along). None: the tiles at the
    // sprite's size from the lower-left corner.
    std::optional<Rect> textureRect;

    // A tiled picture repeats at most this many times; smaller tiles grow to keep it.
    static constexpr int maxTiles = 1000;

    // A sprite of its own (made or loaded at run time) in place of the sheet's.
    void SetOwnSprite(std::shared_ptr<const Sprite> value) { ownSprite = std::move(value); }
    const std::shared_ptr<const Sprite>& GetOwnSprite() const { return ownSprite; }
    // The sprite drawn, or null.
    const Sprite* FindSprite() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void BuildQuads(std::vector<DrawItem>& out) const override;

private:
    void BuildSliced(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const;
    void BuildTiled(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const;
    void BuildTextureRect(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const;
    void BuildFilled(std::vector<DrawItem>& out, const Sprite* found, const Rect& r) const;

    std::shared_ptr<const Sprite> ownSprite;
    mutable std::unique_ptr<Material> radial;
};

}  // namespace Platform
