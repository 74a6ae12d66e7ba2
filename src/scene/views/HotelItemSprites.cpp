/*
 * Finds, shows and copies an item's picture in a tree of named child objects. Calls that take
 * upgrades or a game first get tier numbers from TiersOf; SelectItem and GetItem then walk the
 * names: item, first tier, second tier if there is one. SelectItem changes which children are
 * active and lets a missing child pass, while GetItem leaves the tree alone and throws. The
 * cloning, image and effect methods work on the object GetItem returns. Whether the set as a whole
 * is visible is kept apart from this selection, in the animator or in an active flag.
 */
#include "scene/views/HotelItemSprites.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/engine/BoundsExtensions.h"
#include "foundation/engine/MultiSpriteUtils.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/ItemLists.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/planning/upgrades/ItemToUpgrade.h"
#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"
#include "platform/async/WhenAll.h"
#include "platform/async/Waits.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/hotels/HotelObj.h"
#include "scene/views/SpriteTreeCopy.h"
#include "scene/views/UpgradeEffect.h"

namespace View::Components {

using Model::Director::ItemIdExtension;
using Model::Director::Upgrades::ItemToUpgrade;

namespace {

const int32_t visibleId = Platform::Animator::StringToHash("Visible");

// Looks at direct children only, as tier names such as "1" repeat under different items. An object
// already marked for destruction is passed over, so a picture on its way out is not taken for a
// present one.
Platform::Transform* ChildNamed(const Platform::Transform& parent, const std::string& name) {
    for (Platform::Transform* child : parent.children())
        if (child->gameObject().name() == name && !child->gameObject().IsPendingDestroy()) return child;
    return nullptr;
}

// Of the parent's children only the one of that name is shown; returns it.
Platform::Transform* ShowOnly(const Platform::Transform& parent, const std::string& name) {
    Platform::Transform* shown = nullptr;
    for (Platform::Transform* child : parent.children()) {
        // After the first match, later namesakes are switched off too, so at most one child ends
        // up active; with no match all are off and the result is null.
        const bool match = !shown && child->gameObject().name() == name;
        child->gameObject().SetActive(match);
        if (match) shown = child;
    }
    return shown;
}

// Centres the copy's holder on its parent and puts it in front of it, by the size of the
// source's pictures (their sprites in the sheet).
void PlaceOnParent(Platform::Transform& item, const Platform::GameObject& source) {
    // The set's pictures may lie in a hidden part of the scene: every renderer counts.
    std::optional<Platform::Bounds> bounds;
    for (const Platform::SpriteRenderer* renderer : source.GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
        bounds = bounds ? ::Core::Utils::Engine::BoundsExtensions::Merge(*bounds, renderer->bounds())
                        : renderer->bounds();
    }
    // A picture without renderers gets an empty box at its own position, so there is still a point
    // to centre on.
    const Platform::Bounds box = bounds.value_or(Platform::Bounds{source.transform().position(), {}});
    const Platform::Vector3 centre = ::Core::Utils::Engine::MultiSpriteUtils::GetCenter(source.transform(), box);
    const Platform::Transform* sourceParent = source.transform().parent();
    const Platform::Vector3 origin = sourceParent ? sourceParent->position() : Platform::Vector3{};
    // The copy keeps the source's local placement, so the holder moves by the opposite of the
    // centre's offset: with the source's parent at x 10 and the centre at x 12, the holder goes to
    // x -2.
    item.SetLocalPosition({origin.x - centre.x, origin.y - centre.y, -box.max().z});
}

// Inactive objects are searched too, since the new tier is still hidden when the effect asks for
// its picture.
Platform::SpriteRenderer* PictureOf(Platform::GameObject& object) {
    return object.GetComponentInChildren<Platform::SpriteRenderer>(true);
}

}  // namespace

std::pair<int, std::optional<int>> HotelItemSprites::TiersOf(const ActiveUpgrades& upgrades,
                                                             const HotelEntityInfo& entityInfo, ItemId itemId) {
    return ItemToUpgrade::GetOrFail(itemId, entityInfo)->GetTiers(upgrades);
}

std::pair<int, std::optional<int>> HotelItemSprites::TiersOf(const Model::Game::Game& game, ItemId itemId) {
    return TiersOf(game.activeUpgrades, LevelEntityInfo(game), itemId);
}

Model::Director::HotelEntityInfo HotelItemSprites::LevelEntityInfo(const Model::Game::Game& game) {
    if (game.cs) return game.cs->entityInfo();
    if (game.hotel) return game.hotel->GetEntityInfo();
    return {};
}

bool HotelItemSprites::HasTiers(const HotelEntityInfo& entityInfo, ItemId itemId) {
    if (ItemToUpgrade::dict().count(itemId)) return true;
    return ItemIdExtension::IsGuestBag(itemId) && entityInfo.luggageUpgradeId.has_value();
}

// With no container the set's own object holds the items, so hiding them without an animator
// switches off the whole object.
Platform::Transform& HotelItemSprites::Items() const { return container ? *container : transform(); }

void HotelItemSprites::SelectItem(ItemId itemId, int tier1, std::optional<int> tier2) {
    Platform::Transform* item = ShowOnly(Items(), std::string(Model::Director::ToString(itemId)));
    if (!item) return;
    Platform::Transform* tier = ShowOnly(*item, std::to_string(tier1));
    // Tiers 1 and 2 leave the item, its child "1" and in that the child "2" active. Without tier2
    // the tier's children keep the flags they had; without a child for tier1 the item stays active
    // with its children off.
    if (tier && tier2) ShowOnly(*tier, std::to_string(*tier2));
}

void HotelItemSprites::SelectItem(const ActiveUpgrades& upgrades, const HotelEntityInfo& entityInfo, ItemId itemId) {
    const auto [tier1, tier2] = TiersOf(upgrades, entityInfo, itemId);
    SelectItem(itemId, tier1, tier2);
}

void HotelItemSprites::SelectItem(const Model::Game::Game& game, ItemId itemId) {
    SelectItem(game.activeUpgrades, LevelEntityInfo(game), itemId);
}

Platform::GameObject& HotelItemSprites::GetItem(ItemId itemId, int tier1, std::optional<int> tier2) const {
    const std::string name(Model::Director::ToString(itemId));
    const Platform::Transform* item = ChildNamed(Items(), name);
    if (!item)
        throw ::Core::Utils::InvalidOperationError(
            fmt::format("GetItem not found for itemId:{0}, tier:{1}", name, tier1));
    Platform::Transform* tier = ChildNamed(*item, std::to_string(tier1));
    if (!tier)
        throw ::Core::Utils::InvalidOperationError(
            fmt::format("GetItem: no tier sprite for itemId:{0}, tier:{1}", name, tier1));
    if (!tier2) return tier->gameObject();
    Platform::Transform* second = ChildNamed(*tier, std::to_string(*tier2));
    if (!second)
        throw ::Core::Utils::InvalidOperationError(
            fmt::format("GetItem: no tier sprite for itemId:{0}, tier:{1}, tier2:{2}", name, tier1, *tier2));
    return second->gameObject();
}

Platform::GameObject& HotelItemSprites::GetItem(const ActiveUpgrades& upgrades, const HotelEntityInfo& entityInfo,
                                                ItemId itemId) const {
    const auto [tier1, tier2] = TiersOf(upgrades, entityInfo, itemId);
    return GetItem(itemId, tier1, tier2);
}

void HotelItemSprites::MakeImagesFromSprites(Platform::Transform& target, const ActiveUpgrades& upgrades,
                                             const HotelEntityInfo& entityInfo, ItemId itemId,
                                             bool replaceAllChildren) const {
    // Fetched before anything is destroyed: a missing picture throws here and the target keeps its
    // children.
    const Platform::GameObject& item = GetItem(upgrades, entityInfo, itemId);
    if (replaceAllChildren) {
        // The loop walks its own copy of the list, because each immediate destroy takes a child
        // away from the target.
        const std::vector<Platform::Transform*> children = target.children();
        for (Platform::Transform* child : children) Platform::GameObject::DestroyImmediate(&child->gameObject());
    }
    Core::Utils::Engine::MultiSpriteUtils::MakeImagesFromSprites(item, target.gameObject(), true, true);
}

Platform::GameObject& HotelItemSprites::CloneSpritesTo(Platform::Transform& parent, const ActiveUpgrades& upgrades,
                                                       const HotelEntityInfo& entityInfo, ItemId itemId,
                                                       bool needSpecialScale) const {
    const Platform::GameObject& source = GetItem(upgrades, entityInfo, itemId);
    Platform::GameObject& item = *Platform::GameObject::Create("Item", &parent);
    Platform::GameObject& copy = World::Hotel::SpriteTreeCopy::Copy(source, item.transform());
    copy.SetName("ItemSprite");
    // SpriteTreeCopy carries over the active flag, which is off for a tier the set is not showing
    // at the moment.
    copy.SetActive(true);

    if (Platform::DrawnLooks::updated()) PlaceOnParent(item.transform(), source);
    const auto& bags = Model::Director::ItemLists::concreteGuestBags();
    if (needSpecialScale && std::find(bags.begin(), bags.end(), itemId) != bags.end())
        item.transform().SetLocalScale(source.transform().localScale() * luggageSpriteScaleValue);
    return item;
}

Platform::GameObject& HotelItemSprites::CloneSpritesTo(Platform::Transform& parent, const Model::Game::Game& game,
                                                       ItemId itemId) const {
    return CloneSpritesTo(parent, game.activeUpgrades, LevelEntityInfo(game), itemId, false);
}

HotelItemSprites& HotelItemSprites::CopySetTo(Platform::Transform& parent) const { return CopyTo(parent, true); }

HotelItemSprites& HotelItemSprites::CopyEmptySetTo(Platform::Transform& parent) const {
    return CopyTo(parent, false);
}

void HotelItemSprites::CopyItemInto(HotelItemSprites& copy, ItemId itemId) const {
    const std::string name(Model::Director::ToString(itemId));
    // Repeated calls add no second child of that name. A newly copied item brings the active flags
    // it has in this set, so it may be shown or hidden until SelectItem runs on the copy.
    if (ChildNamed(copy.Items(), name)) return;
    if (const Platform::Transform* item = ChildNamed(Items(), name))
        World::Hotel::SpriteTreeCopy::Copy(item->gameObject(), copy.Items());
}

HotelItemSprites& HotelItemSprites::CopyTo(Platform::Transform& parent, bool withItems) const {
    // For an empty set the container is passed as the bare object: it is still copied itself, so
    // the search by name below can find it.
    Platform::GameObject& copy =
        World::Hotel::SpriteTreeCopy::Copy(gameObject(), parent, withItems ? nullptr : &Items().gameObject());
    // The copy arrives with this set's local position and active flag; both are overridden, so it
    // sits at the parent's origin and is switched on.
    copy.transform().SetLocalPosition({});
    copy.SetActive(true);
    auto* sprites = copy.AddComponent<HotelItemSprites>();
    sprites->upgradeEntityEffectConfig = upgradeEntityEffectConfig;
    if (container && container.Get() != &transform()) {
        // The container's copy lies at the same place below the copy.
        std::vector<std::string> names;
        // Walks up from the container and puts each name in front, so a container B inside A gives
        // A, B, the path to follow down from the copy. If a name is not found there, Items falls
        // back to the copy itself.
        for (const Platform::Transform* t = container.Get(); t && t != &transform(); t = t->parent())
            names.insert(names.begin(), t->gameObject().name());
        Platform::Transform* found = &copy.transform();
        for (const std::string& name : names) found = found ? ChildNamed(*found, name) : nullptr;
        sprites->container = found;
    }
    return *sprites;
}

Platform::Task<void> HotelItemSprites::ActivateAndRunUpgradeEffect(World::Hotel::UpgradeEffect& effect, ItemId itemId,
                                                                   int fromTier, int toTier) {
    SetVisible(false);
    gameObject().SetActive(true);
    SelectItem(itemId, fromTier);
    // This method is not a coroutine: a missing tier throws straight from the call, before the
    // effect starts, and not through the returned task.
    Platform::GameObject& oldTier = GetItem(itemId, fromTier);
    Platform::GameObject& newTier = GetItem(itemId, toTier);
    const Platform::Ref<HotelItemSprites> self(this);
    // The set comes in as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures would go with the lambda when this method returns. The Ref shows after the
    // wait whether the set still exists.
    auto showNextFrame = [](Platform::Ref<HotelItemSprites> set) -> Platform::Task<void> {
        co_await Platform::NextFrame(set->gameObject().DestroyToken());
        if (set) set->SetVisible(true);
    };
    std::vector<Platform::Task<void>> tasks;
    tasks.push_back(showNextFrame(self));
    tasks.push_back(effect.PlayAndDestroy(upgradeEntityEffectConfig, &oldTier, PictureOf(oldTier), &newTier,
                                          PictureOf(newTier), true));
    return Platform::WhenAll(std::move(tasks));
}

void HotelItemSprites::Awake() {
    // The value is passed by copy, so SetVisible can clear pendingVisible first; if the animator
    // still has no controller, it is stored again.
    if (pendingVisible) SetVisible(*pendingVisible);
}

void HotelItemSprites::SetVisible(bool value) {
    // A newer call replaces a stored wish, so Awake cannot bring back an older one.
    pendingVisible.reset();
    if (!animator) {
        Items().gameObject().SetActive(value);
    } else if (!animator->controller()) {
        pendingVisible = value;
    } else {
        animator->SetBool(visibleId, value);
    }
}

bool HotelItemSprites::visible() const {
    // A stored wish counts as the present state, so a caller reads back what it last set. Without
    // one, an animator that has no controller reads as hidden.
    if (pendingVisible) return *pendingVisible;
    if (animator) return animator->controller() && animator->GetBool(visibleId);
    return Items().gameObject().activeSelf();
}

}  // namespace View::Components
