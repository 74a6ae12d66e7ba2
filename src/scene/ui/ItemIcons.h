#pragma once
// The pictures of the items guests order and heroes need, as bubbles, clouds and the
// luggage ghost show them: the item at the tier the level's upgrades give, copied from
// the hotel's item sprites (HotelItemSprites) and drawn on the pieces' layer. An item
// whose picture no upgrade changes there (a guest's bag in a hotel without a luggage
// rack), or a level without a hotel, shows its one icon, "sceneui/items/" and its name.

#include <string>

#include "common/ItemId.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Model::Game {
class Game;
}

namespace View::SceneUI {

class ItemIcons {
public:
    static std::string SpriteKey(Model::Director::ItemId itemId);
    // Creates under the parent an object "Item" holding the picture "ItemSprite",
    // centred on the parent and in front of it; returns "Item". With needSpecialScale a
    // guest's bag is drawn a little smaller (clouds).
    static Platform::GameObject& CloneSpritesTo(Platform::Transform& parent, const Model::Game::Game* game,
                                                Model::Director::ItemId itemId, bool needSpecialScale = false);
    // Hides and destroys every child of the container.
    static void Clear(Platform::Transform& container);
};

}  // namespace View::SceneUI
