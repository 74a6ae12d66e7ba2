#pragma once
// The pictures of a hotel's items by tier, as a tree of named objects: under
// `container` one child per item, named like the item; under it one child per tier
// of the upgrade that governs the item, named by the tier's number; for an item two
// upgrades govern, under each of those one child per tier of the second upgrade,
// named the same way. The scene root holds the hotel's whole set (hands, bubbles,
// clouds and the luggage ghost copy from it); a station keeps one set per slot, and
// a table display one set for the dish an upgrade reveals. A set shows and hides
// itself through its animator's bool "Visible".

#include <optional>

#include "common/ItemId.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "scene/ui/fx/UpgradeEntityEffectConfig.h"

namespace Platform {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Model::Director {
struct HotelEntityInfo;
}
namespace Model::Director::Upgrades {
class ActiveUpgrades;
}
namespace Model::Game {
class Game;
}
namespace World::Hotel {
class UpgradeEffect;
}

namespace View::Components {

class HotelItemSprites : public Platform::Component {
public:
    using ItemId = Model::Director::ItemId;
    using ActiveUpgrades = Model::Director::Upgrades::ActiveUpgrades;
    using HotelEntityInfo = Model::Director::HotelEntityInfo;

    // The scale a guest's bag takes in a cloud, against its picture's.
    static constexpr float luggageSpriteScaleValue = 0.98f;

    // --- Set in the scene
    Platform::Ref<Platform::Transform> container;
    Fx::UpgradeEntityEffectConfig upgradeEntityEffectConfig;
    Platform::Ref<Platform::Animator> animator;  // may be empty: the container is shown or hidden then

    // The tiers the item's upgrades give: the level's active upgrades and its
    // hotel's entity info for the level forms.
    static std::pair<int, std::optional<int>> TiersOf(const ActiveUpgrades& upgrades, const HotelEntityInfo& entityInfo,
                                                      ItemId itemId);
    static std::pair<int, std::optional<int>> TiersOf(const Model::Game::Game& game, ItemId itemId);
    // The level's entity info, or before the level is prepared its hotel's.
    static HotelEntityInfo LevelEntityInfo(const Model::Game::Game& game);
    // Whether the item's picture depends on upgrades (a guest's bag does only where the
    // hotel has a luggage upgrade).
    static bool HasTiers(const HotelEntityInfo& entityInfo, ItemId itemId);

    // Shows, of the container's children, only the item's, and in it only the tier's
    // picture (and of a second tier only that one). An item without a child leaves
    // every picture hidden.
    void SelectItem(ItemId itemId, int tier1, std::optional<int> tier2 = std::nullopt);
    void SelectItem(const ActiveUpgrades& upgrades, const HotelEntityInfo& entityInfo, ItemId itemId);
    void SelectItem(const Model::Game::Game& game, ItemId itemId);

    // The item's picture at the tier(s). Fails with an invalid-operation error:
    // "GetItem not found for itemId:{0}, tier:{1}" without the item,
    // "GetItem: no tier sprite for itemId:{0}, tier:{1}" without the tier and
    // "GetItem: no tier sprite for itemId:{0}, tier:{1}, tier2:{2}" without the second.
    Platform::GameObject& GetItem(ItemId itemId, int tier1, std::optional<int> tier2 = std::nullopt) const;
    Platform::GameObject& GetItem(const ActiveUpgrades& upgrades, const HotelEntityInfo& entityInfo,
                                  ItemId itemId) const;

    // Makes under the parent an object "Item" holding a copy, "ItemSprite", of the
    // item's picture at its tier, centred on the parent (on the picture's child
    // "Center" when it has one) and in front of it. With needSpecialScale a guest's
    // bag takes 0.98 of the picture's scale. Returns "Item". Only the renderer reads
    // the place, found from the pictures' sizes in the sprite sheet: while drawn looks
    // are not updated (Platform::DrawnLooks) "Item" stays where it was made, at the
    // parent's origin, and the sheet is not read for it.
    Platform::GameObject& CloneSpritesTo(Platform::Transform& parent, const ActiveUpgrades& upgrades,
                                         const HotelEntityInfo& entityInfo, ItemId itemId,
                                         bool needSpecialScale) const;
    Platform::GameObject& CloneSpritesTo(Platform::Transform& parent, const Model::Game::Game& game,
                                         ItemId itemId) const;

    // The item's picture at its tier rebuilt as interface images under the target,
    // around the picture's centre (a hand's icon on the in-level screen); with
    // replaceAllChildren the target's children go first.
    void MakeImagesFromSprites(Platform::Transform& target, const ActiveUpgrades& upgrades,
                               const HotelEntityInfo& entityInfo, ItemId itemId, bool replaceAllChildren) const;

    // A copy of the whole set (without its animator) under the parent, for a figure's hand.
    HotelItemSprites& CopySetTo(Platform::Transform& parent) const;
    // The same copy without the items under its container, for a figure that shows
    // few of them: CopyItemInto adds an item's pictures when it is first wanted.
    HotelItemSprites& CopyEmptySetTo(Platform::Transform& parent) const;
    // The item's pictures (every tier) copied from this set into the copy's container,
    // unless it holds them already or this set has none.
    void CopyItemInto(HotelItemSprites& copy, ItemId itemId) const;

    // Shows the set at the old tier's picture and plays the effect from it to the new
    // one's (the new picture goes up in smoke at the end); the set turns visible one
    // frame in. Completes when both have.
    Platform::Task<void> ActivateAndRunUpgradeEffect(World::Hotel::UpgradeEffect& effect, ItemId itemId,
                                                     int fromTier, int toTier);

    void SetVisible(bool visible);
    bool visible() const;

protected:
    void Awake() override;

private:
    // Asked for before the animator woke (a station resets its sets as it wakes, before
    // its children do): applied when this set wakes, after its animator.
    std::optional<bool> pendingVisible;

    Platform::Transform& Items() const;
    HotelItemSprites& CopyTo(Platform::Transform& parent, bool withItems) const;
};

}  // namespace View::Components
