/*
 * Looks up a sprite key by the name of a direct child; the enum overloads turn their value into
 * its member name and go the same way.
 */
#include "scene/views/HotelMiscSprites.h"

#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace View::Components {

const std::string& HotelMiscSprites::GetSprite(std::string_view name) const {
    for (const Platform::Transform* child : transform().children()) {
        if (child->gameObject().name() != name) continue;
        // A namesake without a renderer does not end the search. The returned reference is to the
        // renderer's own string and lasts no longer than that renderer.
        if (const auto* picture = child->gameObject().GetComponent<Platform::SpriteRenderer>()) return picture->sprite;
    }
    throw ::Core::Utils::KeyNotFoundError("HotelMiscSprites: Sprite not defined: " + std::string(name));
}

const std::string& HotelMiscSprites::GetSprite(Model::Director::Upgrades::UpgradeId upgradeId) const {
    return GetSprite(::Core::Utils::EnumToString(upgradeId));
}

const std::string& HotelMiscSprites::GetSprite(Model::Director::QueueOrderType orderType) const {
    return GetSprite(::Core::Utils::EnumToString(orderType));
}

}  // namespace View::Components
