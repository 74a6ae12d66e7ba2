#pragma once
// The pictures of the items guests order and heroes carry, as shown in bubbles, clouds
// and the luggage ghost: one sprite per item, "sceneui/items/" and the item's name.

#include <string>

#include "common/ItemId.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace View::SceneUI {

class ItemIcons {
public:
    static std::string SpriteKey(Model::Director::ItemId itemId);
    // Creates under the parent an object "Item" holding the picture "ItemSprite",
    // centred on the parent and in front of it; returns "Item".
    static Platform::GameObject& CloneSpritesTo(Platform::Transform& parent, Model::Director::ItemId itemId);
    // Hides and destroys every child of the container.
    static void Clear(Platform::Transform& container);
};

}  // namespace View::SceneUI
