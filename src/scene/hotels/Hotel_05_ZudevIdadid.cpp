/*
 * Turns the player's upgrades into this hotel's plan entities, guest orders, station tiers and
 * upgrade effects. A station has two sides: a scene view held in a Ref and, while its upgrade is
 * on, a plan entity that CreateEntities builds from the view's stand and check positions.
 * EntityView leads back from the entity's id to the view. The same upgrade gates return in
 * GuestOrderItems and SetEntitiesTier, so a new station or dish has to be added in each of them.
 * Station views are dereferenced without a null check and must be filled from the scene first; the
 * fisher, in contrast, may be missing.
 */
#include "scene/hotels/Hotel_05_ZudevIdadid.h"

#include <memory>

#include "level/planning/entities/SimpleEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/scene/ComponentRegistry.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// The strings are the names by which scene data reaches the members, so a member can be renamed
// freely while its string has to stay in step with the scene file. The fisher's own type is
// registered here too, because the root refers to one.
void Hotel_05_ZudevIdadid::Register(Platform::ComponentRegistry& registry) {
    Misc::Hotel05_FisherObj::Register(registry);
    registry.Add<Hotel_05_ZudevIdadid>("Hotel_05_ZudevIdadid")
        .Extends<HotelObj>()
        .Field("souvenirRack", &Hotel_05_ZudevIdadid::souvenirRack)
        .Field("tunaBasket", &Hotel_05_ZudevIdadid::tunaBasket)
        .Field("grill", &Hotel_05_ZudevIdadid::grill)
        .Field("blender", &Hotel_05_ZudevIdadid::blender)
        .Field("coconutBasket", &Hotel_05_ZudevIdadid::coconutBasket)
        .Field("watermelonBasket", &Hotel_05_ZudevIdadid::watermelonBasket)
        .Field("garbageRecycling", &Hotel_05_ZudevIdadid::garbageRecycling)
        .Field("grilledTunaUpgradeItem", &Hotel_05_ZudevIdadid::grilledTunaUpgradeItem)
        .Field("fisher", &Hotel_05_ZudevIdadid::fisher);
}

// Builds a new list on each call. Every station is gated, so with nothing bought the list is
// empty. The callbacks capture the local list by reference, which relies on DoIfEnabled running
// them before it returns.
std::vector<EntityPtr> Hotel_05_ZudevIdadid::CreateEntities(const ActiveUpgrades& upgrades,
                                                            const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    // A fruit basket turning the blender's smoothie into its own; all baskets
    // work for the time of the drinks' ingredients.
    const auto fruitBasket = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId fruit, ItemId output) {
        // Needs the shared ingredients upgrade and the fruit's own. Only the ingredients row
        // reaches the entity, the fruit's row just opens the gate; swapping the two ids would run
        // the basket on the fruit upgrade's values.
        upgrades.DoIfEnabled(UpgradeId::riIngredientsDrinks, fruit, [&](const Upgrade& ingredientsRow, const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(),
                PlanEntities::TransformPairs({{ItemId::riSmoothie, output}}), ingredientsRow, boosters));
        });
    };

    upgrades.DoIfEnabled(UpgradeId::riGarbageRecycling, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::ConsumerEntity>(
            EntityId::riGarbageRecycling, garbageRecycling->standPos(), garbageRecycling->GetCheckPosition(),
            ItemId::riGarbageBag, row, boosters));
    });
    upgrades.DoIfEnabled(UpgradeId::riBlender, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(
            EntityId::riBlender, blender->standPos(), blender->GetCheckPosition(), ItemId::riSmoothie, row, boosters));
    });
    // Both views are dereferenced before the gate is tested, so the basket references must be set
    // even while their fruits are not bought.
    fruitBasket(EntityId::riCoconutBasket, *coconutBasket, UpgradeId::riCoconutSmoothie, ItemId::riCoconutSmoothie);
    fruitBasket(EntityId::riWatermelonBasket, *watermelonBasket, UpgradeId::riWatermelonSmoothie,
                ItemId::riWatermelonSmoothie);
    // One upgrade brings two entities, since the grill has nothing to transform without raw tuna.
    // The basket is given neither the row nor the boosters; those act on the grill's step alone.
    upgrades.DoIfEnabled(UpgradeId::riGrill, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
            EntityId::riTunaBasket, tunaBasket->standPos(), tunaBasket->GetCheckPosition(), ItemId::riTuna));
        entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
            EntityId::riGrill, grill->standPos(), grill->GetCheckPosition(),
            PlanEntities::TransformPairs({{ItemId::riTuna, ItemId::riGrilledTuna}}), row, boosters));
    });
    // The row is unused: the rack's entity needs only its id and positions. The orders that send
    // guests there come from GuestSpecialOrders, under the same upgrade.
    upgrades.DoIfEnabled(UpgradeId::riSouvenirRack, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::SimpleEntity>(
            EntityId::riSouvenirRack, souvenirRack->standPos(), souvenirRack->GetCheckPosition()));
    });
    return entities;
}

// Offers a dish only when the upgrades along its whole way are on. With just the blender and the
// grill bought the result is riSmoothie and riGrilledTuna; with nothing bought it is empty.
std::vector<ItemId> Hotel_05_ZudevIdadid::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::riBlender, [&](const Upgrade&) { items.push_back(ItemId::riSmoothie); });
    // The blender makes the riSmoothie that the basket takes in, and the basket's entity needs the
    // other two upgrades. Without the blender in this test, guests could order a drink whose first
    // step has no station.
    upgrades.DoIfEnabled(UpgradeId::riBlender, UpgradeId::riIngredientsDrinks, UpgradeId::riCoconutSmoothie,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::riCoconutSmoothie);
                         });
    upgrades.DoIfEnabled(UpgradeId::riBlender, UpgradeId::riIngredientsDrinks, UpgradeId::riWatermelonSmoothie,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             items.push_back(ItemId::riWatermelonSmoothie);
                         });
    upgrades.DoIfEnabled(UpgradeId::riGrill, [&](const Upgrade&) { items.push_back(ItemId::riGrilledTuna); });
    return items;
}

void Hotel_05_ZudevIdadid::InitHotelControllers() {
    // The initialized check keeps a repeated call from running Init again on a fisher that is
    // already set up.
    if (fisher && !fisher->initialized()) fisher->Init(*this);
}

void Hotel_05_ZudevIdadid::DestroyHotelControllers() {
    // Called whether or not Init ever ran, so the fisher's Destroy has to cope with both cases.
    if (fisher) fisher->Destroy();
}

Platform::Color Hotel_05_ZudevIdadid::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    // The keys are the same three rooms as in CheckinableUpgradeIds, so a new room needs an entry
    // in both places. An empty roomUpgradeId is passed on as it is, and ThankYouColourOf settles
    // its colour.
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::riRoomBlue, ColorUtils::lightBlueColor},
        {UpgradeId::riRoomPink, ColorUtils::magentaColor},
        {UpgradeId::riRoomGreen, ColorUtils::greenColor},
    });
}

// Takes no upgrades, so the rack's fields are set even before the rack is bought; the upgrade id
// is handed over instead of a yes or no. The other fields keep their defaults.
Model::Director::HotelEntityInfo Hotel_05_ZudevIdadid::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    info.souvenirQueueOrderType = QueueOrderType::riSouvenirRack;
    info.souvenirRackUpgradeId = UpgradeId::riSouvenirRack;
    return info;
}

Model::Director::SpecialOrderProviderPtr Hotel_05_ZudevIdadid::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    // Stays null unless the callback fills it; the fallback below tests for that.
    Model::Director::SpecialOrderProviderPtr provider;
    upgrades.DoIfEnabled(UpgradeId::riSouvenirRack, [&](const Upgrade&) {
        provider = std::make_shared<Model::Director::MinMaxSpecialOrders>(GuestSpecialOrder::souvenirCheckIn,
                                                                          levelMeta.certainOrders(), false);
    });
    // Callers get a provider in either case. Without the rack the level's certainOrders are not
    // looked at.
    if (!provider) provider = std::make_shared<Model::Director::NoSpecialOrders>();
    return provider;
}

// Covers all seven stations whatever is bought, so a badly placed stand point shows up even while
// its station is locked. The name is passed as a function, so its string is built only if the
// validator calls it.
void Hotel_05_ZudevIdadid::ValidateHotelPaths(const PathValidator& validator) const {
    validator(souvenirRack->standPos(), [] { return std::string("souvenirRack"); });
    validator(tunaBasket->standPos(), [] { return std::string("tunaBasket"); });
    validator(grill->standPos(), [] { return std::string("grill"); });
    validator(blender->standPos(), [] { return std::string("blender"); });
    validator(coconutBasket->standPos(), [] { return std::string("coconutBasket"); });
    validator(watermelonBasket->standPos(), [] { return std::string("watermelonBasket"); });
    validator(garbageRecycling->standPos(), [] { return std::string("garbageRecycling"); });
}


// Each id that CreateEntities gives to an entity needs a case here. An id of another hotel gives
// nullptr, so callers have to test the result.
Entities::CommonEntityObj* Hotel_05_ZudevIdadid::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::riGarbageRecycling: return garbageRecycling.Get();
        case EntityId::riBlender: return blender.Get();
        case EntityId::riCoconutBasket: return coconutBasket.Get();
        case EntityId::riWatermelonBasket: return watermelonBasket.Get();
        case EntityId::riTunaBasket: return tunaBasket.Get();
        case EntityId::riGrill: return grill.Get();
        case EntityId::riSouvenirRack: return souvenirRack.Get();
        default: return nullptr;
    }
}

void Hotel_05_ZudevIdadid::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    const int grillTier = TierOf(upgrades, UpgradeId::riGrill);
    const int blenderTier = TierOf(upgrades, UpgradeId::riBlender);
    const int drinks = TierOf(upgrades, UpgradeId::riIngredientsDrinks);
    souvenirRack->SetTier(TierOf(upgrades, UpgradeId::riSouvenirRack));
    // The basket has no upgrade of its own and only two states: a grill at tier 3 still gives it
    // 1, a grill at 0 gives it 0.
    tunaBasket->SetTier(grillTier != 0 ? 1 : 0);
    grill->SetTier(grillTier);
    blender->SetTier(blenderTier);
    // A basket shows the ingredients' tier, but only while both the blender and its fruit are on.
    // With blender 1, coconut 1 and ingredients 2 the coconut basket gets 2; with the blender at 0
    // it gets 0, whatever the ingredients' tier.
    coconutBasket->SetTier(blenderTier != 0 && TierOf(upgrades, UpgradeId::riCoconutSmoothie) != 0 ? drinks : 0);
    watermelonBasket->SetTier(blenderTier != 0 && TierOf(upgrades, UpgradeId::riWatermelonSmoothie) != 0 ? drinks : 0);
    garbageRecycling->SetTier(TierOf(upgrades, UpgradeId::riGarbageRecycling));
}

std::optional<Platform::Task<void>> Hotel_05_ZudevIdadid::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::riGarbageRecycling: return EntityEffect(factory, *garbageRecycling, fromTier, toTier);
        case UpgradeId::riBlender: return EntityEffect(factory, *blender, fromTier, toTier);
        // The dish is shown on the blender that makes it, whereas the grilled tuna below has a
        // table display of its own.
        case UpgradeId::riSmoothie: return ItemEffect(factory, *blender, ItemId::riSmoothie, fromTier, toTier);
        case UpgradeId::riGrill:
            // Reaching tier 1 also brings the tuna basket, so the two effects are joined. The
            // basket's target is 1, as in SetEntitiesTier, and it stays there: going from 1 to 2
            // plays the grill alone.
            if (toTier == 1)
                return Together({EntityEffect(factory, *grill, fromTier, toTier),
                                 EntityEffect(factory, *tunaBasket, fromTier, 1)});
            return EntityEffect(factory, *grill, fromTier, toTier);
        case UpgradeId::riGrilledTuna:
            return DisplayEffect(factory, grilledTunaUpgradeItem, ItemId::riGrilledTuna, fromTier, toTier);
        case UpgradeId::riSouvenirRack: return EntityEffect(factory, *souvenirRack, fromTier, toTier);
        case UpgradeId::riIngredientsDrinks:
            // One ingredients tier sets the look of both baskets, so their effects run as one.
            return Together({EntityEffect(factory, *coconutBasket, fromTier, toTier),
                             EntityEffect(factory, *watermelonBasket, fromTier, toTier)});
        case UpgradeId::riCoconutSmoothie: return EntityEffect(factory, *coconutBasket, fromTier, toTier);
        case UpgradeId::riWatermelonSmoothie: return EntityEffect(factory, *watermelonBasket, fromTier, toTier);
        // Upgrades without a case, the rooms among them, give an empty result that the caller has
        // to expect.
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
