/*
 * Turns the chosen sprite and the object's transform into a draw item and a world box. FindSprite
 * settles which sprite is meant, Corners places it in the world, and bounds and CollectDraws both
 * build on these two. No result is cached, so a change of key, flip or transform shows at the next
 * call.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "platform/scene/ScenePath.h"
#include "platform/scene/Transform.h"

namespace Platform {

// An empty key returns before Main(), whose first call reads the sheet from the resources.
const Sprite* SpriteRenderer::FindSprite() const {
    if (ownSprite) return ownSprite.get();
    return sprite.empty() ? nullptr : SpriteSheet::Main().Find(sprite);
}

// The copy is made before the old instance is freed, so the renderer's own current material may be
// passed in. Pointers got earlier from material() dangle afterwards.
Material& SpriteRenderer::SetMaterial(const Material& value) {
    materialInstance = std::make_unique<Material>(value);
    return *materialInstance;
}

std::array<Vector2, 4> SpriteRenderer::Corners(const Sprite* found) const {
    // A key the sheet lacks still draws, as a unit square, so the gap shows.
    Rect local = found ? found->localBounds() : Rect{-0.5f, -0.5f, 1, 1};
    float left = local.xMin(), right = local.xMax(), bottom = local.yMin(), top = local.yMax();
    // Swapping the edges mirrors the picture within its rectangle: with edges -0.25 and 0.75 the
    // first corner moves to 0.75, and the area covered stays the same.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    // Three walks up the hierarchy (origin and the two axes) instead of one per corner.
    const Transform& t = transform();
    const Vector2 origin = t.TransformPoint({0, 0, 0}).xy();
    const Vector2 ax = t.TransformPoint({1, 0, 0}).xy() - origin, ay = t.TransformPoint({0, 1, 0}).xy() - origin;
    auto at = [&](float x, float y) { return origin + ax * x + ay * y; };
    return {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
}

Bounds SpriteRenderer::bounds() const {
    const Sprite* found = FindSprite();
    float z = transform().position().z;
    if (!found) return {transform().position(), {}};
    auto corners = Corners(found);
    Vector2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    if (sprite.empty() && !ownSprite) return;
    DrawItem& item = out.emplace_back();
    if (ownSprite) {
        item.sprite = ownSprite->name;
        item.texture = ownSprite->texture;
        // Pixels become fractions of the texture: x 256 and width 64 on a texture 1024 wide give
        // 0.25 and 0.0625.
        if (const Texture* t = ownSprite->texture)
            item.uv = Rect{ownSprite->rect.x / float(t->width()), ownSprite->rect.y / float(t->height()),
                           ownSprite->rect.width / float(t->width()), ownSprite->rect.height / float(t->height())};
    } else {
        item.sprite = sprite;
    }
    item.corners = Corners(FindSprite());
    item.color = color;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.z = transform().position().z;
    // Borrowed: SetMaterial, ClearMaterial or the renderer's end frees the material behind this
    // pointer.
    item.material = materialInstance.get();
    item.path = ScenePath(gameObject());
}

}  // namespace Platform
