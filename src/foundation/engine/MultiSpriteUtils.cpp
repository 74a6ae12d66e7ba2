/*
 * Measures the sprites under a scene object and rebuilds them as interface images. The box from
 * CalcBounds is GetCenter's fallback, and MakeImagesFromSprites can take that centre as the origin
 * for the images it creates. The source is only read, and nothing is kept between calls.
 */
#include "foundation/engine/MultiSpriteUtils.h"

#include <algorithm>
#include <vector>

#include "foundation/engine/BoundsExtensions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace Core::Utils::Engine {

namespace {

constexpr float pixelsPerUnit = 100;

}  // namespace

Platform::Bounds MultiSpriteUtils::CalcBounds(const Platform::GameObject& go) {
    // Empty until the first sprite, because merging into a default box would pull the origin in: a
    // lone sprite spanning x 5 to 7 must give 5 to 7, not 0 to 7.
    std::optional<Platform::Bounds> merged;
    for (const Platform::SpriteRenderer* renderer : go.GetComponentsInChildren<Platform::SpriteRenderer>()) {
        const Platform::Bounds box = renderer->bounds();
        merged = merged ? BoundsExtensions::Merge(*merged, box) : box;
    }
    return merged.value_or(Platform::Bounds{});
}

Platform::Vector3 MultiSpriteUtils::GetCenter(const Platform::Transform& source, std::optional<Platform::Bounds> bounds) {
    // The first child with this name wins, even over a box the caller passed.
    for (const Platform::Transform* child : source.children())
        if (child->gameObject().name() == "Center") return child->position();
    return bounds ? bounds->center : CalcBounds(source.gameObject()).center;
}

void MultiSpriteUtils::MakeImagesFromSprites(const Platform::GameObject& sourceGo, Platform::GameObject& targetGo,
                                             bool center, bool includeInactive) {
    auto renderers = sourceGo.GetComponentsInChildren<Platform::SpriteRenderer>(includeInactive);
    Platform::Vector2 offset;
    if (center) {
        const Platform::Vector3 c = GetCenter(sourceGo.transform());
        offset = {-c.x, -c.y};
    }
    // Images are created in this order under one parent, so the greatest z comes first. The stable
    // sort leaves sprites of equal z in the order the search gave them.
    std::stable_sort(renderers.begin(), renderers.end(), [](const auto* a, const auto* b) {
        return a->transform().position().z > b->transform().position().z;
    });
    for (const Platform::SpriteRenderer* renderer : renderers) {
        const Platform::Transform& from = renderer->transform();
        auto* object = Platform::GameObject::Create(renderer->gameObject().name(), &targetGo.transform(),
                                                    Platform::TransformKind::rect);
        auto* image = object->AddComponent<Platform::Image>();
        image->sprite = renderer->sprite;
        image->SetOwnSprite(renderer->GetOwnSprite());
        auto& rect = static_cast<Platform::RectTransform&>(object->transform());
        // The sprite's own pivot, so the picture lies where the sprite did.
        if (const Platform::Sprite* found = renderer->FindSprite()) rect.SetPivot(found->pivot);
        image->SetNativeSize();
        const Platform::Vector3 world = from.position();
        // With the centre at (1, 2) the offset is (-1, -2), so a sprite at world (3, 2) lands at
        // (200, 0). Its z is dropped, since depth is already expressed by the creation order.
        rect.SetLocalPosition({(offset.x + world.x) * pixelsPerUnit, (offset.y + world.y) * pixelsPerUnit, 0});
        rect.SetLocalRotation(from.rotation());
        rect.SetLocalScale(from.localScale());
    }
}

}  // namespace Core::Utils::Engine
