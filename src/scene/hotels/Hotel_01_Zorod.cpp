/*
 * Supplies what the planning side and the scene need to run this hotel: the entities to plan with,
 * the items guests may order, the views behind entity ids, and the visuals for upgrade tiers. The
 * set of active upgrades drives most of it, so a station and the item it gives are switched on by
 * the same upgrade. Separately, two endless tasks started in Awake trigger the passing cars until
 * the game object is destroyed. The three station references are used without a null check, so
 * they must be assigned before these methods run.
 */
#include "scene/hotels/Hotel_01_Zorod.h"

#include <memory>

#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/math/GlobalRandom.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// The hashes are computed once here, and the strings must match the trigger names in the cars'
// animator.
const int32_t Hotel_01_Zorod::leftDriveTriggerId = Platform::Animator::StringToHash("LeftDrive");
const int32_t Hotel_01_Zorod::rightDriveTriggerId = Platform::Animator::StringToHash("RightDrive");

// Starts two independent loops, one per direction, so their random delays never wait on each
// other. Nobody awaits them; the destroy token ends both, and that cancellation is ignored as the
// normal end.
void Hotel_01_Zorod::Awake() {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    DrivePast(this, leftDriveTriggerId, token).Forget(Platform::CancelReport::ignore);
    DrivePast(this, rightDriveTriggerId, token).Forget(Platform::CancelReport::ignore);
}

// Static, with its arguments taken by value, because the coroutine outlives the call in Awake and
// keeps its own copies across each wait.
Platform::Task<void> Hotel_01_Zorod::DrivePast(Platform::Ref<Hotel_01_Zorod> hotel, int32_t trigger,
                                               Platform::CancellationToken token) {
    // With a first draw of 7 and a next draw of 12, this direction's car drives at 7 and then at
    // 19 seconds.
    float delay = Platform::GlobalRandom::Range(firstDriveMinDelay, firstDriveMaxDelay);
    while (true) {
        // The loop has no exit of its own, so cancelling this wait is what stops it.
        co_await Platform::Delay(delay, token);
        // Checked again after every wait, since the references may have gone meanwhile. Without an
        // animator the loop just keeps waiting.
        if (hotel && hotel->carsAnimator) hotel->carsAnimator->SetTrigger(trigger);
        delay = Platform::GlobalRandom::Range(nextDriveMinDelay, nextDriveMaxDelay);
    }
}

std::vector<EntityPtr> Hotel_01_Zorod::CreateEntities(const ActiveUpgrades& upgrades,
                                                      const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    // The laundry is added regardless of upgrades, so the list is never empty.
    entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
        EntityId::esLaundry, laundry->standPos(), laundry->GetCheckPosition(), ItemId::esCleaner));
    upgrades.DoIfEnabled(UpgradeId::esCoffeeMaker, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(EntityId::esCoffeeMaker, coffeeMaker->standPos(),
                                                                         coffeeMaker->GetCheckPosition(),
                                                                         ItemId::esCoffee, row, boosters));
    });
    upgrades.DoIfEnabled(UpgradeId::esSandwichMaker, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::ManualProviderEntity>(
            EntityId::esSandwichMaker, sandwichMaker->standPos(), sandwichMaker->GetCheckPosition(),
            ItemId::esSandwich, row, boosters));
    });
    return entities;
}

// Uses the same upgrade checks as CreateEntities, so guests can't ask for an item whose station
// isn't planned. With neither upgrade enabled the list is empty.
std::vector<ItemId> Hotel_01_Zorod::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::esCoffeeMaker, [&](const Upgrade&) { items.push_back(ItemId::esCoffee); });
    upgrades.DoIfEnabled(UpgradeId::esSandwichMaker, [&](const Upgrade&) { items.push_back(ItemId::esSandwich); });
    return items;
}

Model::Director::SpecialOrderProviderPtr Hotel_01_Zorod::GuestSpecialOrders(const ActiveUpgrades&,
                                                                            const Model::Level::LevelMeta&) const {
    return std::make_shared<Model::Director::NoSpecialOrders>();
}

// Checks all three stations whether bought or not. Each name is passed as a function, so its
// string is built only if the validator calls it.
void Hotel_01_Zorod::ValidateHotelPaths(const PathValidator& validator) const {
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(coffeeMaker->standPos(), [] { return std::string("coffeeMaker"); });
    validator(sandwichMaker->standPos(), [] { return std::string("sandwichMaker"); });
}


Entities::CommonEntityObj* Hotel_01_Zorod::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::esLaundry: return laundry.Get();
        case EntityId::esCoffeeMaker: return coffeeMaker.Get();
        case EntityId::esSandwichMaker: return sandwichMaker.Get();
        default: return nullptr;
    }
}

void Hotel_01_Zorod::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    laundry->SetTier(TierOf(upgrades, UpgradeId::esCleaner));
    coffeeMaker->SetTier(TierOf(upgrades, UpgradeId::esCoffeeMaker));
    sandwichMaker->SetTier(TierOf(upgrades, UpgradeId::esSandwichMaker));
    // Shares the sandwich maker's tier: hidden at 0, shown from 1 upwards.
    if (nutellaWithBerry) nutellaWithBerry->SetActive(TierOf(upgrades, UpgradeId::esSandwichMaker) > 0);
}

// An empty result means the upgrade has no effect to play here, as with esReception and esRoom.
std::optional<Platform::Task<void>> Hotel_01_Zorod::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::esCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::esCoffeeMaker: return EntityEffect(factory, *coffeeMaker, fromTier, toTier);
        case UpgradeId::esCoffee: return ItemEffect(factory, *coffeeMaker, ItemId::esCoffee, fromTier, toTier);
        case UpgradeId::esSandwichMaker: return EntityEffect(factory, *sandwichMaker, fromTier, toTier);
        // The sandwich's effect plays on its own table display, whereas coffee's goes through the
        // coffee maker.
        case UpgradeId::esSandwich:
            return DisplayEffect(factory, sandwichUpgradeItem, ItemId::esSandwich, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
