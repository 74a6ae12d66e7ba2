#pragma once
// The picture of the item a figure holds: the item at the tier the level's upgrades
// give, from the figure's own copy of the hotel's item sprites (HotelItemSprites) under
// the hand's item holder. Where no upgrade changes an item's picture there (a guest's
// bag in a hotel without a luggage rack), or a figure has no copy (a bare view), the
// holder's own sprite shows it: a bag drawn with the guest looks, or the item's icon of
// the bubbles ("sceneui/items/NAME") when the sprite sheet has it, else the covered
// tray Zev carries orders on.

#include <optional>
#include <string>

#include "common/ItemId.h"
#include "platform/scene/Ref.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Model::Game {
class Game;
}

namespace View::Components {
class HotelItemSprites;
}

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel::Characters {

struct HandItemSprites {
    static constexpr const char* trayKey = "characters/heroes/tray";

    static std::string IconKey(Model::Director::ItemId itemId);
    // The key drawn: the bag's or the icon's when the sheet knows it, else the tray.
    // Only the renderer reads it: while drawn looks are not updated (Platform::DrawnLooks)
    // the bag's or the icon's, without reading the sheet.
    static std::string KeyOf(Model::Director::ItemId itemId);

    // A copy of the hotel's item sprites under the holder, hidden, in place of the
    // former copy; none when the hotel has no item sprites.
    static Platform::Ref<View::Components::HotelItemSprites> CopyFor(
        Platform::Transform& holder, const World::Hotel::Hotels::HotelObj* hotel,
        const Platform::Ref<View::Components::HotelItemSprites>& former);
    // The copy for a figure that holds few items (a guest): made hidden without items
    // under the holder when there is none yet, the item's pictures added to it when
    // first held; none when the hotel has no item sprites.
    static Platform::Ref<View::Components::HotelItemSprites> CopyWithItem(
        Platform::Transform& holder, const World::Hotel::Hotels::HotelObj* hotel,
        const Platform::Ref<View::Components::HotelItemSprites>& copy, Model::Director::ItemId itemId);
    // Shows the item in the hand (nothing for none), through the copy where it can.
    static void Show(View::Components::HotelItemSprites* copy, Platform::SpriteRenderer* ownSprite,
                     const Model::Game::Game* game, std::optional<Model::Director::ItemId> itemId);
};

}  // namespace World::Hotel::Characters
