#pragma once
// Draws one sprite of the sprite sheet on its object: placed by the sprite's pivot at
// the object's position, turned and scaled with it, tinted by `color` (alpha
// included), mirrored by the flips, at the depth of the object's world z.

#include <memory>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Platform {

struct Sprite;

class SpriteRenderer : public Renderer {
public:
    // The sprite's key in the sheet; empty draws nothing.
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // A sprite of its own (a texture made or loaded at run time) in place of the
    // sheet's; null goes back to `sprite`.
    void SetOwnSprite(std::shared_ptr<const Sprite> value) { ownSprite = std::move(value); }
    const std::shared_ptr<const Sprite>& GetOwnSprite() const { return ownSprite; }

    // The sprite drawn: its own, else the key's in the main sheet; null for none.
    const Sprite* FindSprite() const;

    // The renderer's own material instance; null draws the plain sprite.
    Material* material() const { return materialInstance.get(); }
    // Gives the renderer an instance of its own of the material and returns it.
    Material& SetMaterial(const Material& value);
    void ClearMaterial() { materialInstance.reset(); }

    // The box the sprite covers in the world (a point at the object for no sprite).
    Bounds bounds() const;

    void CollectDraws(std::vector<DrawItem>& out) const override;

private:
    std::array<Vector2, 4> Corners(const Sprite* found) const;

    std::unique_ptr<Material> materialInstance;
    std::shared_ptr<const Sprite> ownSprite;
};

}  // namespace Platform
