/*
 * Builds an item's picture in one of two ways: a copy of the hotel's tiered sprites, or a single
 * icon found by key. Either way the result lies under the given parent on the scene UI layer, and
 * Clear empties such a container again.
 */
#include "scene/ui/ItemIcons.h"

#include <vector>

#include "level/runtime/game/Game.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/hotels/HotelObj.h"
#include "scene/ui/SceneUiSorting.h"
#include "scene/views/HotelItemSprites.h"

namespace View::SceneUI {

using View::Components::HotelItemSprites;

std::string ItemIcons::SpriteKey(Model::Director::ItemId itemId) {
    return "sceneui/items/" + Model::Director::ToString(itemId);
}

Platform::GameObject& ItemIcons::CloneSpritesTo(Platform::Transform& parent, const Model::Game::Game* game,
                                                Model::Director::ItemId itemId, bool needSpecialScale) {
    // A null game, a game without a hotel or a hotel without item sprites all end in the single
    // icon below.
    const HotelItemSprites* sprites = game && game->hotel ? game->hotel->itemSprites.Get() : nullptr;
    if (sprites) {
        const Model::Director::HotelEntityInfo entityInfo = HotelItemSprites::LevelEntityInfo(*game);
        // An item without tiers in this level falls through to the icon too, and there
        // needSpecialScale has no effect.
        if (HotelItemSprites::HasTiers(entityInfo, itemId)) {
            Platform::GameObject& item =
                sprites->CloneSpritesTo(parent, game->activeUpgrades, entityInfo, itemId, needSpecialScale);
            // The copies are moved to the pieces' layer, to sort with the other scene UI.
            for (auto* renderer : item.GetComponentsInChildren<Platform::SpriteRenderer>(true))
                renderer->sortingLayer = sceneUiLayer;
            return item;
        }
    }
    Platform::GameObject& item = *Platform::GameObject::Create("Item", &parent);
    Platform::GameObject& picture = *Platform::GameObject::Create("ItemSprite", &item.transform());
    // The small z offset puts the picture in front of the parent, since parts on this layer are
    // ordered by z.
    picture.transform().SetLocalPosition({0, 0, -0.01f});
    auto* renderer = picture.AddComponent<Platform::SpriteRenderer>();
    renderer->sprite = SpriteKey(itemId);
    renderer->sortingLayer = sceneUiLayer;
    return item;
}

// Walks a copy of the child list, so changes to the container's children during the loop cannot
// disturb it.
void ItemIcons::Clear(Platform::Transform& container) {
    // Hidden at once: the destruction itself waits for the end of the frame.
    for (Platform::Transform* child : std::vector<Platform::Transform*>(container.children())) {
        child->gameObject().SetActive(false);
        Platform::GameObject::Destroy(&child->gameObject());
    }
}

}  // namespace View::SceneUI
