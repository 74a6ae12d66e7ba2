#include "scene/characters/HandItemSprites.h"

#include "platform/render/SpriteSheet.h"
#include "scene/ui/ItemIcons.h"

namespace World::Hotel::Characters {

using Model::Director::ItemId;

std::string HandItemSprites::IconKey(ItemId itemId) {
    const std::string name = Model::Director::ToString(itemId);
    if (Model::Director::ItemIdExtension::IsGuestBag(itemId)) return "characters/guests/bags/" + name;
    return View::SceneUI::ItemIcons::SpriteKey(itemId);
}

std::string HandItemSprites::KeyOf(ItemId itemId) {
    std::string key = IconKey(itemId);
    const Platform::SpriteSheet& sheet = Platform::SpriteSheet::Main();
    return sheet.Has(key) || sheet.pages().empty() ? key : trayKey;
}

}  // namespace World::Hotel::Characters
