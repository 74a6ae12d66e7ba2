/*
 * Turns a sprite or a plain colour into textured quads for drawing. BuildQuads resolves the
 * sprite, fits the rectangle and hands over to the builder for the image type; simple images are
 * finished on the spot. Sliced, tiled and framed filled pictures share the NineSlice grid, and
 * their quads come from Piece, whose corner order the mirroring and cutting steps rely on. A
 * sprite set on the image itself wins over the sheet's key, and its items carry an empty key.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"

namespace Platform {
namespace {

// What a plain rectangle of colour is drawn with.
const Texture* White() {
    // Built once on the first call. The texture is static as well, so the returned pointer stays
    // valid after the lambda ends.
    static const Texture* white = [] {
        static Texture texture(4, 4);
        texture.name = "white";
        for (auto& p : texture.GetRawTextureData()) p = {255, 255, 255, 255};
        texture.Apply();
        return &texture;
    }();
    return white;
}

// A quad over `area` (local space) showing `part` of the sprite (its pixels, y up).
DrawItem Piece(const Sprite* sprite, const std::string& key, Rect area, Rect part, Color color) {
    DrawItem item;
    item.sprite = key;
    item.color = color;
    // Lower left, lower right, upper right, upper left. BuildTextureRect swaps corners by these
    // indices and BuildFilled reads 0 and 2 as the extremes.
    item.corners = {Vector2{area.xMin(), area.yMin()}, {area.xMax(), area.yMin()}, {area.xMax(), area.yMax()},
                    {area.xMin(), area.yMax()}};
    // The size check prevents a division by zero; without a usable texture neither texture nor uv
    // is set here. A part starting at pixel 64 of a 256 wide texture gets x = 0.25.
    if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        const float w = float(sprite->texture->width()), h = float(sprite->texture->height());
        item.texture = sprite->texture;
        item.uv = Rect{part.x / w, part.y / h, part.width / w, part.height / h};
    }
    return item;
}

// The nine cells of a bordered sprite over `r`: their edges in local space (xs, ys) and
// in the sprite's pixels (us, vs). The borders shrink together when the rectangle is
// smaller than them.
struct NineSlice {
    float unit = 1;
    std::array<float, 4> xs{}, ys{}, us{}, vs{};

    NineSlice(const std::vector<float>& border, float pixelsPerUnitMultiplier, const Sprite& found, const Rect& r) {
        // Missing entries and negative borders count as 0, so a short or empty vector is fine.
        auto at = [&](std::size_t i) { return i < border.size() ? std::max(0.0f, border[i]) : 0.0f; };
        const float l = at(0), b = at(1), rt = at(2), t = at(3);
        // Canvas units per sprite pixel: a multiplier of 2 gives 0.5, so a 20 pixel border covers
        // 10 units.
        unit = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
        // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 each, leaving the middle
        // empty instead of overlapping. The tiny floor avoids dividing by zero when there are no
        // borders.
        const float sx = std::min(1.0f, r.width / std::max((l + rt) * unit, 1e-6f));
        const float sy = std::min(1.0f, r.height / std::max((b + t) * unit, 1e-6f));
        xs = {r.xMin(), r.xMin() + l * unit * sx, r.xMax() - rt * unit * sx, r.xMax()};
        ys = {r.yMin(), r.yMin() + b * unit * sy, r.yMax() - t * unit * sy, r.yMax()};
        const Rect p = found.rect;
        // The pixel edges are not scaled by sx or sy: a shrunken border still shows its full strip
        // of the sprite.
        us = {p.xMin(), p.xMin() + l, p.xMax() - rt, p.xMax()};
        vs = {p.yMin(), p.yMin() + b, p.yMax() - t, p.yMax()};
    }
    // Column 0, row 0 is the lower left cell; Cell and Part with the same indices belong together.
    Rect Cell(int col, int row) const { return {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}; }
    Rect Part(int col, int row) const { return {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}; }
};

// Sets no texture or uv: the key alone names the picture, and a caller without a sprite adds
// White() itself.
DrawItem Whole(const std::string& key, Rect area, Color color) {
    DrawItem item;
    item.sprite = key;
    item.color = color;
    item.corners = {Vector2{area.xMin(), area.yMin()}, {area.xMax(), area.yMin()}, {area.xMax(), area.yMax()},
                    {area.xMin(), area.yMax()}};
    return item;
}

}  // namespace

const Sprite* Image::FindSprite() const {
    // The image's own sprite comes first, even when a key is also set.
    if (ownSprite) return ownSprite.get();
    if (sprite.empty()) return nullptr;
    return SpriteSheet::Main().Find(sprite);
}

void Image::SetNativeSize() {
    const Sprite* found = FindSprite();
    // Without a sprite the present size stays untouched.
    if (!found) return;
    auto& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::horizontal, found->rect.width);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::vertical, found->rect.height);
}

float Image::PreferredWidth() const {
    const Sprite* found = FindSprite();
    // No sprite means no preferred size, so a plain colour asks for no room.
    return found ? found->rect.width : 0;
}

float Image::PreferredHeight() const {
    const Sprite* found = FindSprite();
    return found ? found->rect.height : 0;
}

void Image::BuildQuads(std::vector<DrawItem>& out) const {
    const Sprite* found = FindSprite();
    if (!sprite.empty() && !found && !ownSprite) {
        // A key the sheet lacks: drawn as missing by the backend.
        out.push_back(Whole(sprite, rectTransform().rect(), color));
        return;
    }
    Rect r = rectTransform().rect();
    const std::string key = ownSprite ? std::string() : sprite;
    // Only simple and filled pictures are fitted; the positive size check protects the divisions
    // by the sprite's height and by the aspect.
    if (found && preserveAspect && type != ImageType::sliced && type != ImageType::tiled && found->rect.width > 0 &&
        found->rect.height > 0) {
        float aspect = found->rect.width / found->rect.height;
        // A 200 x 100 sprite has aspect 2. A 300 x 100 rectangle is too wide and becomes 200 x
        // 100; a 200 x 200 one is too tall and becomes 200 x 100 as well. Both stay centred.
        if (r.width / std::max(r.height, 1e-6f) > aspect) {
            float w = r.height * aspect;
            r = {r.center().x - w / 2, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.center().y - h / 2, r.width, h};
        }
    }
    // Slicing and tiling need a sprite, so without one these types fall through to the plain
    // rectangle. Filled handles a null sprite itself.
    if (type == ImageType::sliced && found) return BuildSliced(out, *found, r);
    if (type == ImageType::tiled && found) return BuildTiled(out, *found, r);
    if (type == ImageType::filled) return BuildFilled(out, found, r);
    // An own sprite has no key in the sheet, so its item must carry the texture directly.
    if (ownSprite) out.push_back(Piece(found, key, r, found->rect, color));
    else out.push_back(Whole(key, r, color));
    // Both lines change the item pushed just above, so they must follow that push.
    if (!found) out.back().sprite = "";  // a plain rectangle of the colour
    if (!found) out.back().texture = White();
}

void Image::BuildSliced(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const {
    const NineSlice grid(border, pixelsPerUnitMultiplier, found, r);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect area = grid.Cell(col, row), part = grid.Part(col, row);
            // Zero borders or borders that use up the rectangle leave empty cells. With no borders
            // at all only the middle is drawn, as a single quad.
            if (area.width <= 0 || area.height <= 0 || part.width <= 0 || part.height <= 0) continue;
            out.push_back(Piece(&found, ownSprite ? std::string() : sprite, area, part, color));
        }
}

namespace {

// One axis of a texture rectangle over a length: the stretches of one tile each, their
// place along the length and the part of the tile they show (0..1).
struct TileRun {
    float from, to;          // along the length
    float partFrom, partTo;  // of the tile, at `from` and at `to` (reversed when mirrored)
};

// Cuts the length at each whole texture coordinate. Length 100, offset 0.25 and 2 tiles give 0 to
// 37.5 showing 0.25 to 1, 37.5 to 87.5 showing a full tile, and 87.5 to 100 showing 0 to 0.25.
std::vector<TileRun> TileRuns(float length, float offset, float tiles) {
    std::vector<TileRun> runs;
    // Bounds the loop below however large the requested count is; the sign survives, since it
    // means mirroring.
    tiles = std::clamp(tiles, -float(Image::maxTiles), float(Image::maxTiles));
    // A count near zero would make the division in along blow up.
    if (length <= 0 || std::fabs(tiles) < 1e-6f) return runs;
    // The texture coordinate at a point s along the length is offset + s / length * tiles.
    const double lo = std::min<double>(offset, double(offset) + tiles), hi = std::max<double>(offset, double(offset) + tiles);
    const auto along = [&](double u) { return float((u - offset) / tiles * length); };
    for (double k = std::floor(lo); k < hi; ++k) {
        const double a = std::max(lo, k), b = std::min(hi, k + 1);
        // Slivers left by rounding at a tile edge are dropped.
        if (b - a < 1e-6) continue;
        float sa = along(a), sb = along(b), pa = float(a - k), pb = float(b - k);
        // Negative counts run backwards along the length. Swapping both pairs keeps from below to,
        // while the part ends up reversed: length 100 with -1 tile gives 0 to 100 showing 1 to 0.
        if (sa > sb) {
            std::swap(sa, sb);
            std::swap(pa, pb);
        }
        runs.push_back({sa, sb, pa, pb});
    }
    return runs;
}

}  // namespace

void Image::BuildTextureRect(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const {
    // Requires textureRect to be set, which BuildTiled checks before calling.
    const Rect& t = *textureRect;
    const std::vector<TileRun> across = TileRuns(r.width, t.x, t.width), up = TileRuns(r.height, t.y, t.height);
    const std::string key = ownSprite ? std::string() : sprite;
    const Rect& tile = found.rect;
    for (const TileRun& row : up)
        for (const TileRun& col : across) {
            const Rect area{r.xMin() + col.from, r.yMin() + row.from, col.to - col.from, row.to - row.from};
            // The part must have a positive size, so its ends are sorted here and the mirroring is
            // left to the corners.
            const float u0 = std::min(col.partFrom, col.partTo), u1 = std::max(col.partFrom, col.partTo);
            const float v0 = std::min(row.partFrom, row.partTo), v1 = std::max(row.partFrom, row.partTo);
            const Rect part{tile.x + tile.width * u0, tile.y + tile.height * v0, tile.width * (u1 - u0),
                            tile.height * (v1 - v0)};
            DrawItem item = Piece(&found, key, area, part, color);
            // A mirrored run shows its part the other way round: its corners swap sides.
            if (col.partFrom > col.partTo) {
                // Swaps left and right in the bottom and top pairs; the uv stays as it is.
                std::swap(item.corners[0], item.corners[1]);
                std::swap(item.corners[2], item.corners[3]);
            }
            if (row.partFrom > row.partTo) {
                // Swaps bottom and top on each side. A picture mirrored both ways gets both swaps.
                std::swap(item.corners[0], item.corners[3]);
                std::swap(item.corners[1], item.corners[2]);
            }
            out.push_back(std::move(item));
        }
}

void Image::BuildTiled(std::vector<DrawItem>& out, const Sprite& found, const Rect& r) const {
    if (textureRect) return BuildTextureRect(out, found, r);
    // The border strips as the sliced picture has them.
    const NineSlice grid(border, pixelsPerUnitMultiplier, found, r);
    // One tile is the middle of the sprite at its size.
    float tileW = (grid.us[2] - grid.us[1]) * grid.unit, tileH = (grid.vs[2] - grid.vs[1]) * grid.unit;
    // Borders that cover the whole sprite leave no middle to repeat, and a zero tile size would
    // break the divisions below.
    if (tileW <= 0 || tileH <= 0) return BuildSliced(out, found, r);
    const float innerW = grid.xs[2] - grid.xs[1], innerH = grid.ys[2] - grid.ys[1];
    auto count = [&] { return std::ceil(double(innerW) / tileW) * std::ceil(double(innerH) / tileH); };
    // Rounding up can leave the count above the limit after one step, hence the loop. A 200 x 200
    // middle with 2 x 2 tiles starts at 10000, drops to 32 x 32 = 1024, then to 31 x 31 = 961.
    for (double n = count(); n > maxTiles; n = count()) {
        const float grow = float(std::sqrt(n / maxTiles)) * 1.01f;
        tileW *= grow;
        tileH *= grow;
    }
    const std::string key = ownSprite ? std::string() : sprite;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect cell = grid.Cell(col, row), part = grid.Part(col, row);
            if (cell.width <= 0 || cell.height <= 0 || part.width <= 0 || part.height <= 0) continue;
            // The middle column repeats across, the middle row up; corners stretch.
            const float stepX = col == 1 ? tileW : cell.width, stepY = row == 1 ? tileH : cell.height;
            // A last piece thinner than a thousandth of a unit is rounding, not a tile.
            const int across = std::max(1, int(std::ceil((cell.width - 1e-3f) / stepX)));
            // At least one piece, since a cell thinner than the tolerance would otherwise round to
            // none.
            const int up = std::max(1, int(std::ceil((cell.height - 1e-3f) / stepY)));
            for (int j = 0; j < up; ++j) {
                const float y = cell.yMin() + float(j) * stepY, h = std::min(stepY, cell.yMax() - y);
                for (int i = 0; i < across; ++i) {
                    const float x = cell.xMin() + float(i) * stepX, w = std::min(stepX, cell.xMax() - x);
                    // Cuts the last tile instead of squeezing it: a cell 100 wide with steps of 40
                    // has three pieces, and the third, 20 wide, shows half of the part. Corners
                    // have a step equal to their cell and show it all.
                    const Rect piece{part.x, part.y, part.width * w / stepX, part.height * h / stepY};
                    out.push_back(Piece(&found, key, {x, y, w, h}, piece, color));
                }
            }
        }
}

void Image::BuildFilled(std::vector<DrawItem>& out, const Sprite* found, const Rect& r) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    // An empty fill adds no quads at all.
    if (amount <= 0) return;
    const std::string key = ownSprite ? std::string() : sprite;
    if (fillMethod == FillMethod::radial360) {
        // Created on the first radial build and kept for later ones; the member is mutable because
        // building is const. The properties are set again on each build, so changes to colour,
        // amount or direction take effect.
        if (!radial) radial = std::make_unique<Material>(Material::FromShaderName("Hotel/RadialTimer"));
        radial->SetColor("_BackColor", Color::clear());
        radial->SetColor("_FrontColor", color);
        radial->SetFloat("_Progress", amount);
        radial->SetFloat("_Anticlockwise", fillClockwise ? 0.0f : 1.0f);
        DrawItem item = found ? Piece(found, key, r, found->rect, color) : Whole(key, r, color);
        if (!found) item.texture = White();
        // The item only borrows the material, which this image owns, so it must not be used after
        // the image is gone.
        item.material = radial.get();
        out.push_back(std::move(item));
        return;
    }
    Rect area = r;
    Rect part = found ? found->rect : Rect{0, 0, 1, 1};
    // Radial fills have returned by now, so borders matter only to the straight ones.
    const bool bordered = std::any_of(border.begin(), border.end(), [](float b) { return b > 0; });
    if (found && bordered) {
        // A framed bar: the sliced picture, cut at the filled part.
        Rect kept = r;
        if (fillMethod == FillMethod::horizontal) {
            kept.width *= amount;
            if (fillOrigin == 1) kept.x = r.xMax() - kept.width;
        } else {
            kept.height *= amount;
            if (fillOrigin == 1) kept.y = r.yMax() - kept.height;
        }
        std::vector<DrawItem> pieces;
        // Slices the full rectangle before cutting, so the border strips keep their size as the
        // amount changes.
        BuildSliced(pieces, *found, r);
        for (DrawItem& piece : pieces) {
            const float x0 = piece.corners[0].x, x1 = piece.corners[2].x, y0 = piece.corners[0].y, y1 = piece.corners[2].y;
            const float cx0 = std::max(x0, kept.xMin()), cx1 = std::min(x1, kept.xMax());
            const float cy0 = std::max(y0, kept.yMin()), cy1 = std::min(y1, kept.yMax());
            // Pieces wholly beyond the filled part are dropped.
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            if (piece.uv) {
                Rect uv = *piece.uv;
                // The uv shrinks by the same fraction as the piece. A bar 200 wide filled to 0.25
                // keeps 50: a middle from 20 to 180 is cut to 20 to 50 and shows the first 30 /
                // 160 of its uv.
                piece.uv = Rect{uv.x + uv.width * (cx0 - x0) / (x1 - x0), uv.y + uv.height * (cy0 - y0) / (y1 - y0),
                                uv.width * (cx1 - cx0) / (x1 - x0), uv.height * (cy1 - cy0) / (y1 - y0)};
            }
            piece.corners = {Vector2{cx0, cy0}, {cx1, cy0}, {cx1, cy1}, {cx0, cy1}};
            out.push_back(std::move(piece));
        }
        return;
    }
    // Rectangle and sprite part are cut alike, so the picture is revealed, not stretched. Filling
    // 0.25 from the right of a 200 wide rectangle at 0 gives 50 at 150; a sprite 80 wide at pixel
    // 10 shows 20 from pixel 70.
    if (fillMethod == FillMethod::horizontal) {
        area.width *= amount;
        part.width *= amount;
        if (fillOrigin == 1) {
            area.x = r.xMax() - area.width;
            part.x = (found ? found->rect.xMax() : 1) - part.width;
        }
    } else {
        area.height *= amount;
        part.height *= amount;
        if (fillOrigin == 1) {
            area.y = r.yMax() - area.height;
            part.y = (found ? found->rect.yMax() : 1) - part.height;
        }
    }
    // A sheet sprite goes through Piece here too, because Whole cannot show just a part.
    DrawItem item = found ? Piece(found, key, area, part, color) : Whole(key, area, color);
    if (!found) item.texture = White();
    out.push_back(std::move(item));
}

}  // namespace Platform
