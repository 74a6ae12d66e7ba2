#pragma once
// The picture a figure holds for an item: a guest's bag is drawn with the guest looks;
// another item shows its icon of the bubbles ("sceneui/items/NAME") when the sprite
// sheet has it, else the covered tray Zev carries orders on.

#include <string>

#include "common/ItemId.h"

namespace World::Hotel::Characters {

struct HandItemSprites {
    static constexpr const char* trayKey = "characters/heroes/tray";

    static std::string IconKey(Model::Director::ItemId itemId);
    // The key drawn: the bag's or the icon's when the sheet knows it, else the tray.
    static std::string KeyOf(Model::Director::ItemId itemId);
};

}  // namespace World::Hotel::Characters
