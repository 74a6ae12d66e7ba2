/*
 * Chooses how a held item is drawn: through a figure's copy of the hotel's sprites when the item
 * has tiers in this level, otherwise through the holder's own sprite with a key from KeyOf. A
 * figure first gets its copy from CopyFor or CopyWithItem, keeps the returned reference, and
 * passes it to Show for each item. The functions keep no state of their own.
 */
#include "scene/characters/HandItemSprites.h"

#include "level/runtime/game/Game.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/GameObject.h"
#include "scene/hotels/HotelObj.h"
#include "scene/ui/ItemIcons.h"
#include "scene/views/HotelItemSprites.h"

namespace World::Hotel::Characters {

using Model::Director::ItemId;
using View::Components::HotelItemSprites;

std::string HandItemSprites::IconKey(ItemId itemId) {
    const std::string name = Model::Director::ToString(itemId);
    if (Model::Director::ItemIdExtension::IsGuestBag(itemId)) return "characters/guests/bags/" + name;
    return View::SceneUI::ItemIcons::SpriteKey(itemId);
}

std::string HandItemSprites::KeyOf(ItemId itemId) {
    std::string key = IconKey(itemId);
    if (!Platform::DrawnLooks::updated()) return key;
    const Platform::SpriteSheet& sheet = Platform::SpriteSheet::Main();
    // A sheet without pages can't tell which pictures exist, so the key is then kept instead of
    // falling back to the tray.
    return sheet.Has(key) || sheet.pages().empty() ? key : trayKey;
}

Platform::Ref<HotelItemSprites> HandItemSprites::CopyFor(Platform::Transform& holder,
                                                         const World::Hotel::Hotels::HotelObj* hotel,
                                                         const Platform::Ref<HotelItemSprites>& former) {
    // The former copy goes before the hotel is checked, so the caller must store the result even
    // when it is null.
    if (former) {
        former->gameObject().SetActive(false);
        Platform::GameObject::Destroy(&former->gameObject());
    }
    if (!hotel || !hotel->itemSprites) return nullptr;
    HotelItemSprites& copy = hotel->itemSprites->CopySetTo(holder);
    copy.gameObject().SetActive(false);
    return &copy;
}

Platform::Ref<HotelItemSprites> HandItemSprites::CopyWithItem(Platform::Transform& holder,
                                                              const World::Hotel::Hotels::HotelObj* hotel,
                                                              const Platform::Ref<HotelItemSprites>& copy,
                                                              ItemId itemId) {
    // Unlike CopyFor, this hands the given copy back unchanged when the hotel has no sprites, and
    // it never removes one.
    if (!hotel || !hotel->itemSprites) return copy;
    Platform::Ref<HotelItemSprites> held = copy;
    if (!held) {
        HotelItemSprites& made = hotel->itemSprites->CopyEmptySetTo(holder);
        made.gameObject().SetActive(false);
        held = &made;
    }
    hotel->itemSprites->CopyItemInto(*held, itemId);
    return held;
}

void HandItemSprites::Show(HotelItemSprites* copy, Platform::SpriteRenderer* ownSprite, const Model::Game::Game* game,
                           std::optional<ItemId> itemId) {
    // No item changes nothing here; the caller hides the hand.
    if (!itemId) return;
    // True only with both a copy and a level, which is why the tiered branch below can dereference
    // them.
    const bool tiered = copy && game && HotelItemSprites::HasTiers(HotelItemSprites::LevelEntityInfo(*game), *itemId);
    // Switched off for an item without tiers, or the previous tiered picture would stay beside the
    // own sprite.
    if (copy) copy->gameObject().SetActive(tiered);
    if (tiered) copy->SelectItem(*game, *itemId);
    if (ownSprite) ownSprite->sprite = tiered ? std::string() : KeyOf(*itemId);
}

}  // namespace World::Hotel::Characters
