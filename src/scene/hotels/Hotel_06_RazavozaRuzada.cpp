/*
 * Builds two production chains and the services around them from the player's upgrades. The coffee
 * machine makes coffee that guests take plain or that the waffles and buns tables finish; the oven
 * makes meatballs that the tomato and cream kitchens finish. CreateEntities sets up the plan side
 * of these stations, GuestOrderItems offers a dish once its whole chain is bought, and
 * SetEntitiesTier and RunEntityOrItemUpgradeEffect keep the scene views in step. The kitchen
 * itself is only a view: its upgrade opens and times the two sauce stations. Station views are
 * dereferenced without a null check, so the scene must have filled them first.
 */
#include "scene/hotels/Hotel_06_RazavozaRuzada.h"

#include <algorithm>
#include <memory>

#include "level/planning/entities/factory/FactoryEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "scene/ui/timers/UberHalftoneTimer.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// Registers the capsule button's view type along with the root. The strings are the names by which
// scene data reaches the members, so they have to match the scene file even when a member is
// renamed.
void Hotel_06_RazavozaRuzada::Register(Platform::ComponentRegistry& registry) {
    using namespace Entities;
    registry.Add<SleepCapsuleButtonObj>("SleepCapsuleButtonObj")
        .Extends<CommonEntityObj>()
        .Field("workingTimer", &SleepCapsuleButtonObj::workingTimer)
        .Field("buttonOn", &SleepCapsuleButtonObj::buttonOn)
        .Field("buttonOff", &SleepCapsuleButtonObj::buttonOff)
        .Field("cableOn", &SleepCapsuleButtonObj::cableOn)
        .Field("cableOff", &SleepCapsuleButtonObj::cableOff);
    // The field kitchen stands beside tomatoKitchen and creamKitchen as a view without a plan
    // entity; the work is done at the other two.
    registry.Add<Hotel_06_RazavozaRuzada>("Hotel_06_RazavozaRuzada")
        .Extends<HotelObj>()
        .Field("luggageRack", &Hotel_06_RazavozaRuzada::luggageRack)
        .Field("oven", &Hotel_06_RazavozaRuzada::oven)
        .Field("kitchen", &Hotel_06_RazavozaRuzada::kitchen)
        .Field("tomatoKitchen", &Hotel_06_RazavozaRuzada::tomatoKitchen)
        .Field("creamKitchen", &Hotel_06_RazavozaRuzada::creamKitchen)
        .Field("sleepCapsuleButton", &Hotel_06_RazavozaRuzada::sleepCapsuleButton)
        .Field("coffeeMachine", &Hotel_06_RazavozaRuzada::coffeeMachine)
        .Field("laundry", &Hotel_06_RazavozaRuzada::laundry)
        .Field("wafflesTable", &Hotel_06_RazavozaRuzada::wafflesTable)
        .Field("bunsTable", &Hotel_06_RazavozaRuzada::bunsTable)
        .Field("tomatoMeatballsUpgradeItem", &Hotel_06_RazavozaRuzada::tomatoMeatballsUpgradeItem)
        .Field("creamyMeatballsUpgradeItem", &Hotel_06_RazavozaRuzada::creamyMeatballsUpgradeItem)
        .Field("coffeeWafflesUpgradeItem", &Hotel_06_RazavozaRuzada::coffeeWafflesUpgradeItem)
        .Field("coffeeBunsUpgradeItem", &Hotel_06_RazavozaRuzada::coffeeBunsUpgradeItem);
}

// The result is never empty, because the laundry is added without a gate. The callbacks write to
// the local list by reference, which relies on DoIfEnabled running them before it returns.
std::vector<EntityPtr> Hotel_06_RazavozaRuzada::CreateEntities(const ActiveUpgrades& upgrades,
                                                               const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    // A table finishing the coffee at once, with no upgrade time or booster.
    const auto coffeeTable = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId gate, ItemId output) {
        // Tests the table's own upgrade alone. That the coffee machine is there as well is tested
        // in GuestOrderItems, before the finished drink is offered to a guest.
        upgrades.DoIfEnabled(gate, [&](const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(), PlanEntities::TransformPairs({{ItemId::nlCoffee, output}}),
                0));
        });
    };
    // A kitchen station finishing the meatballs in the kitchen's time.
    const auto meatballsKitchen = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId sauce,
                                      ItemId output) {
        // Both upgrades must be on, but only the kitchen's row reaches the entity; the sauce's row
        // just opens the gate. With the kitchen and nlTomatoMeatballs bought, the tomato station
        // gets an entity and the cream station gets none.
        upgrades.DoIfEnabled(UpgradeId::nlKitchen, sauce, [&](const Upgrade& kitchenRow, const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(),
                PlanEntities::TransformPairs({{ItemId::nlMeatballs, output}}), kitchenRow, boosters));
        });
    };

    // Added whatever is bought, so rooms can be cleaned from the start. The nlCleaner upgrade
    // plays no part here; it shows in the laundry view's tier in SetEntitiesTier.
    entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
        EntityId::nlLaundry, laundry->standPos(), laundry->GetCheckPosition(), ItemId::nlCleaner));
    upgrades.DoIfEnabled(UpgradeId::nlCoffeeMachine, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(EntityId::nlCoffeeMachine,
                                                                         coffeeMachine->standPos(),
                                                                         coffeeMachine->GetCheckPosition(),
                                                                         ItemId::nlCoffee, row, boosters));
    });
    // Both table views are dereferenced before the gate is tested, so the references must be set
    // even while the tables are not bought.
    coffeeTable(EntityId::nlWafflesTable, *wafflesTable, UpgradeId::nlWaffles, ItemId::nlCoffeeWaffles);
    coffeeTable(EntityId::nlBunsTable, *bunsTable, UpgradeId::nlBuns, ItemId::nlCoffeeBuns);
    // The oven's nlMeatballs are a half-finished dish: GuestOrderItems never offers them, and the
    // two sauce stations below take them as their input.
    upgrades.DoIfEnabled(UpgradeId::nlOven, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(
            EntityId::nlOven, oven->standPos(), oven->GetCheckPosition(), ItemId::nlMeatballs, row, boosters));
    });
    meatballsKitchen(EntityId::nlTomatoKitchen, *tomatoKitchen, UpgradeId::nlTomatoMeatballs, ItemId::nlTomatoMeatballs);
    meatballsKitchen(EntityId::nlCreamKitchen, *creamKitchen, UpgradeId::nlCreamyMeatballs, ItemId::nlCreamyMeatballs);
    // The button's entity gets the upgrade's row but no boosters, unlike the coffee machine and
    // the oven.
    upgrades.DoIfEnabled(UpgradeId::nlSleepCapsules, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::SleepCapsuleButtonEntity>(
            EntityId::nlSleepCapsuleButton, sleepCapsuleButton->standPos(), sleepCapsuleButton->GetCheckPosition(),
            row));
    });
    // The row is unused: the rack's entity is built from its id and positions alone. While the
    // upgrade is off there is no such entity, which matters for the luggage guests in
    // GuestSpecialOrders.
    upgrades.DoIfEnabled(UpgradeId::nlLuggageRack, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::LuggageRackEntity>(
            EntityId::nlLuggageRack, luggageRack->standPos(), luggageRack->GetCheckPosition()));
    });
    return entities;
}

// Follows each dish back to its source, so an order can be made from start to finish. With the
// coffee machine and the waffles bought the result is nlCoffee and nlCoffeeWaffles; with the
// waffles alone it is empty.
std::vector<ItemId> Hotel_06_RazavozaRuzada::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::nlCoffeeMachine, [&](const Upgrade&) { items.push_back(ItemId::nlCoffee); });
    upgrades.DoIfEnabled(UpgradeId::nlCoffeeMachine, UpgradeId::nlWaffles,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::nlCoffeeWaffles); });
    upgrades.DoIfEnabled(UpgradeId::nlCoffeeMachine, UpgradeId::nlBuns,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::nlCoffeeBuns); });
    // The oven supplies the meatballs, while the kitchen and the sauce together open the station
    // that finishes them. Leaving one out of the test would offer a dish that some step cannot
    // deliver.
    upgrades.DoIfEnabled(UpgradeId::nlOven, UpgradeId::nlKitchen, UpgradeId::nlTomatoMeatballs,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::nlTomatoMeatballs);
                         });
    upgrades.DoIfEnabled(UpgradeId::nlOven, UpgradeId::nlKitchen, UpgradeId::nlCreamyMeatballs,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::nlCreamyMeatballs);
                         });
    return items;
}

Platform::Color Hotel_06_RazavozaRuzada::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    // A room missing from this list has no colour of its own here, so a new room needs an entry.
    // An empty roomUpgradeId is passed on as it is, and ThankYouColourOf settles its colour.
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::nlRoomBlue, ColorUtils::lightBlueColor},
        {UpgradeId::nlRoomRed, ColorUtils::redColor},
        {UpgradeId::nlRoomGreen, ColorUtils::greenColor},
    });
}

// Takes no upgrades, so the rack is named even before it is bought. The entity id alone does not
// mean that CreateEntities has built the rack, which is why its upgrade id goes along. The other
// fields keep their defaults.
Model::Director::HotelEntityInfo Hotel_06_RazavozaRuzada::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    info.luggageRackEntityId = EntityId::nlLuggageRack;
    info.luggageUpgradeId = UpgradeId::nlLuggageRack;
    return info;
}

Model::Director::SpecialOrderProviderPtr Hotel_06_RazavozaRuzada::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    // Special guests come only with the capsules, luggage guests among them. The
    // tables count luggage guests only from the rack's level on; a luggage guest
    // where the rack is off fails its check-in with the planner's missing-entity error.
    std::vector<Model::Director::MinMaxSpecialOrders::OrderRange> ranges;
    // Both ranges hang on the one capsule gate, so the list holds two entries or none. They read
    // different level values, specialGuests for the capsules and specialNumber for the luggage;
    // exchanging them would exchange how many guests of each kind a level gets.
    upgrades.DoIfEnabled(UpgradeId::nlSleepCapsules, [&](const Upgrade&) {
        ranges.push_back({GuestSpecialOrder::sleepCapsule, levelMeta.specialGuests()});
        ranges.push_back({GuestSpecialOrder::luggage, levelMeta.specialNumber()});
    });
    // Callers get a provider in either case. Without the capsules the level's two ranges are not
    // looked at.
    if (ranges.empty()) return std::make_shared<Model::Director::NoSpecialOrders>();
    // The list is moved into the provider and must not be read after this.
    return std::make_shared<Model::Director::MinMaxSpecialOrders>(std::move(ranges), false);
}

// Takes no upgrades, so these stand points are checked even while their stations are locked, and
// the views have to be set by then. The name comes as a function, so its string is built only if
// the validator calls it.
void Hotel_06_RazavozaRuzada::ValidateHotelPaths(const PathValidator& validator) const {
    validator(luggageRack->standPos(), [] { return std::string("luggageRack"); });
    validator(oven->standPos(), [] { return std::string("oven"); });
    validator(tomatoKitchen->standPos(), [] { return std::string("tomatoKitchen"); });
    validator(creamKitchen->standPos(), [] { return std::string("creamKitchen"); });
    validator(coffeeMachine->standPos(), [] { return std::string("coffeeMachine"); });
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(wafflesTable->standPos(), [] { return std::string("wafflesTable"); });
    validator(bunsTable->standPos(), [] { return std::string("bunsTable"); });
}


// Each id that CreateEntities gives to an entity needs a case here. The kitchen view has none,
// since no entity stands for it. An id of another hotel gives nullptr, so callers have to test the
// result.
Entities::CommonEntityObj* Hotel_06_RazavozaRuzada::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::nlLaundry: return laundry.Get();
        case EntityId::nlCoffeeMachine: return coffeeMachine.Get();
        case EntityId::nlWafflesTable: return wafflesTable.Get();
        case EntityId::nlBunsTable: return bunsTable.Get();
        case EntityId::nlOven: return oven.Get();
        case EntityId::nlTomatoKitchen: return tomatoKitchen.Get();
        case EntityId::nlCreamKitchen: return creamKitchen.Get();
        case EntityId::nlSleepCapsuleButton: return sleepCapsuleButton.Get();
        case EntityId::nlLuggageRack: return luggageRack.Get();
        default: return nullptr;
    }
}

// Sets the tier of each view, bought or not, so it can be called again after any change of
// upgrades; an upgrade that is not bought is expected to give tier 0.
void Hotel_06_RazavozaRuzada::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    const int kitchenTier = TierOf(upgrades, UpgradeId::nlKitchen);
    luggageRack->SetTier(TierOf(upgrades, UpgradeId::nlLuggageRack));
    oven->SetTier(TierOf(upgrades, UpgradeId::nlOven));
    // The button's view knows only off and on: tier 3 of the capsules is cut to 1 here, while the
    // entity in CreateEntities gets the whole upgrade row.
    sleepCapsuleButton->SetTier(std::clamp(TierOf(upgrades, UpgradeId::nlSleepCapsules), 0, 1));
    kitchen->SetTier(kitchenTier);
    // The sauce stations follow the kitchen's tier, not their sauces, and stop at 1. With the
    // kitchen at tier 3 the kitchen view gets 3 and these two get 1 each; at 0 all three get 0.
    tomatoKitchen->SetTier(std::clamp(kitchenTier, 0, 1));
    creamKitchen->SetTier(std::clamp(kitchenTier, 0, 1));
    laundry->SetTier(TierOf(upgrades, UpgradeId::nlCleaner));
    coffeeMachine->SetTier(TierOf(upgrades, UpgradeId::nlCoffeeMachine));
    wafflesTable->SetTier(TierOf(upgrades, UpgradeId::nlWaffles));
    bunsTable->SetTier(TierOf(upgrades, UpgradeId::nlBuns));
}

std::optional<Platform::Task<void>> Hotel_06_RazavozaRuzada::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::nlCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::nlCoffeeMachine: return EntityEffect(factory, *coffeeMachine, fromTier, toTier);
        // The better coffee is shown on the machine that makes it, so this takes the machine's
        // view and the item instead of a table display.
        case UpgradeId::nlCoffee: return ItemEffect(factory, *coffeeMachine, ItemId::nlCoffee, fromTier, toTier);
        case UpgradeId::nlOven: return EntityEffect(factory, *oven, fromTier, toTier);
        case UpgradeId::nlKitchen: return EntityEffect(factory, *kitchen, fromTier, toTier);
        // The sauces have table displays of their own, so buying one plays there and not on its
        // station, whose tier follows the kitchen.
        case UpgradeId::nlTomatoMeatballs:
            return DisplayEffect(factory, tomatoMeatballsUpgradeItem, ItemId::nlTomatoMeatballs, fromTier, toTier);
        case UpgradeId::nlCreamyMeatballs:
            return DisplayEffect(factory, creamyMeatballsUpgradeItem, ItemId::nlCreamyMeatballs, fromTier, toTier);
        case UpgradeId::nlWaffles: return EntityEffect(factory, *wafflesTable, fromTier, toTier);
        case UpgradeId::nlBuns: return EntityEffect(factory, *bunsTable, fromTier, toTier);
        case UpgradeId::nlLuggageRack: return EntityEffect(factory, *luggageRack, fromTier, toTier);
        // Upgrades without a case, the sleep capsules and the rooms among them, give an empty
        // result that the caller has to expect.
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
