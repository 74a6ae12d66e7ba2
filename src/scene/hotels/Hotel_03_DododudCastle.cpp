/*
 * Turns the active upgrades into the state of one hotel: which planning entities exist, what
 * guests may order, which tier each station view shows and which effect an upgrade plays. The
 * views are the fields bound in Register, and the planning entities take their positions from
 * them. An EntityId links the two sides: CreateEntities gives it to the entity and EntityView maps
 * it back to the view. CreateEntities, GuestOrderItems and SetEntitiesTier each spell out their
 * own upgrade conditions, so a new station or dish has to be added to all three in step.
 */
#include "scene/hotels/Hotel_03_DododudCastle.h"

#include <memory>
#include <utility>

#include "level/planning/entities/factory/FactoryEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// The strings are the names the scene data uses, so a C++ member can be renamed freely as long as
// its string stays the same. The two station types list just the field they add, because Extends
// brings in what CommonEntityObj has registered.
void Hotel_03_DododudCastle::Register(Platform::ComponentRegistry& registry) {
    using namespace Entities;
    registry.Add<StockpileEntityObj>("StockpileEntityObj")
        .Extends<CommonEntityObj>()
        .Field("fillLevels", &StockpileEntityObj::fillLevels);
    registry.Add<FireplaceObj>("FireplaceObj")
        .Extends<CommonEntityObj>()
        .Field("fireTimerContainer", &FireplaceObj::fireTimerContainer);
    registry.Add<Hotel_03_DododudCastle>("Hotel_03_DododudCastle")
        .Extends<HotelObj>()
        .Field("laundry", &Hotel_03_DododudCastle::laundry)
        .Field("mulledWinePot", &Hotel_03_DododudCastle::mulledWinePot)
        .Field("mulledWineFruits", &Hotel_03_DododudCastle::mulledWineFruits)
        .Field("mulledWineCupcake", &Hotel_03_DododudCastle::mulledWineCupcake)
        .Field("mulledWineCake", &Hotel_03_DododudCastle::mulledWineCake)
        .Field("chickenFreezer", &Hotel_03_DododudCastle::chickenFreezer)
        .Field("cheeseStorage", &Hotel_03_DododudCastle::cheeseStorage)
        .Field("kitchen", &Hotel_03_DododudCastle::kitchen)
        .Field("woodpile", &Hotel_03_DododudCastle::woodpile)
        .Field("firebox", &Hotel_03_DododudCastle::firebox)
        .Field("fireplace", &Hotel_03_DododudCastle::fireplace)
        .Field("racletteUpgradeItem", &Hotel_03_DododudCastle::racletteUpgradeItem)
        .Field("cordonBlueUpgradeItem", &Hotel_03_DododudCastle::cordonBlueUpgradeItem);
}

// Stations whose upgrades are off are left out of the result altogether rather than added in a
// disabled form. The lambdas capture the local vector by reference, which works because they all
// run before the method returns. Positions are read from the views here, so the views must be set
// and in place beforehand.
std::vector<EntityPtr> Hotel_03_DododudCastle::CreateEntities(const ActiveUpgrades& upgrades,
                                                              const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    const auto provider = [&](EntityId id, const Entities::CommonEntityObj& view, ItemId item) {
        entities.push_back(
            std::make_shared<PlanEntities::UnlimitedProviderEntity>(id, view.standPos(), view.GetCheckPosition(), item));
    };
    // A side station adding an ingredient to a mulled wine; the ingredients'
    // upgrade gives the work time.
    const auto wineSide = [&](EntityId id, const Entities::CommonEntityObj& view, UpgradeId gate, ItemId output) {
        // Both upgrades must be on for the station to exist. The gate's own row is ignored: it
        // decides whether the station is there, while the row of bcIngredientsWine sets how it
        // works, so the three side stations share one work time.
        upgrades.DoIfEnabled(UpgradeId::bcIngredientsWine, gate, [&](const Upgrade& ingredients, const Upgrade&) {
            entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
                id, view.standPos(), view.GetCheckPosition(),
                PlanEntities::TransformPairs({{ItemId::bcMulledWine, output}}), ingredients, boosters));
        });
    };

    // The cleaner's source has no condition, so it is present even when no upgrade is active; the
    // bcCleaner upgrade affects the look of the laundry in SetEntitiesTier, not its existence
    // here.
    provider(EntityId::bcCleaner, *laundry, ItemId::bcCleaner);
    upgrades.DoIfEnabled(UpgradeId::bcMulledWinePot, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(
            EntityId::bcMulledWinePot, mulledWinePot->standPos(), mulledWinePot->GetCheckPosition(),
            ItemId::bcMulledWine, row, boosters));
    });
    // The view is dereferenced before wineSide tests the upgrades, so all three side views must be
    // set even in a level where none of these stations is enabled.
    wineSide(EntityId::bcMulledWineCupcake, *mulledWineCupcake, UpgradeId::bcCupcake, ItemId::bcMulledWineCupcake);
    wineSide(EntityId::bcMulledWineCake, *mulledWineCake, UpgradeId::bcCake, ItemId::bcMulledWineCake);
    wineSide(EntityId::bcMulledWineFruits, *mulledWineFruits, UpgradeId::bcFruits, ItemId::bcMulledWineFruits);

    upgrades.DoIfEnabled(UpgradeId::bcKitchen, [&](const Upgrade& kitchenRow) {
        // Collects one input and output pair for each enabled dish, so a single kitchen entity
        // serves them all. With both dishes on it holds chicken to cordon bleu and cheese to
        // raclette; with just bcRaclette on it holds the cheese pair alone, and with neither it
        // stays empty and the kitchen is still created.
        std::vector<std::pair<ItemId, ItemId>> pairs;
        // The source and its recipe are added together, so the freezer never appears without a
        // kitchen that accepts its chicken, nor the recipe without a place to get the chicken.
        // Being nested inside the bcKitchen callback, neither is added while the kitchen is off.
        upgrades.DoIfEnabled(UpgradeId::bcCordonBlue, [&](const Upgrade&) {
            provider(EntityId::bcChickenFreezer, *chickenFreezer, ItemId::bcChicken);
            pairs.emplace_back(ItemId::bcChicken, ItemId::bcCordonBlue);
        });
        upgrades.DoIfEnabled(UpgradeId::bcRaclette, [&](const Upgrade&) {
            provider(EntityId::bcCheeseStorage, *cheeseStorage, ItemId::bcCheese);
            pairs.emplace_back(ItemId::bcCheese, ItemId::bcRaclette);
        });
        // This has to come after both dish callbacks, since the pairs are moved out here and
        // anything added later would not reach the kitchen. The work time comes from the kitchen's
        // row, not from the rows of the dishes.
        entities.push_back(std::make_shared<PlanEntities::TransformEntity>(
            EntityId::bcKitchen, kitchen->standPos(), kitchen->GetCheckPosition(),
            PlanEntities::TransformPairs(std::move(pairs)), kitchenRow, boosters));
    });

    // One upgrade brings in the whole chain of woodpile, firebox and fireplace, as none of the
    // three is of use alone.
    upgrades.DoIfEnabled(UpgradeId::bcFireplace, [&](const Upgrade& row) {
        provider(EntityId::bcWoodpile, *woodpile, ItemId::bcFirewood);
        entities.push_back(std::make_shared<PlanEntities::StockpileEntity>(
            EntityId::bcFirebox, firebox->standPos(), firebox->GetCheckPosition(), ItemId::bcFirewood, fireboxCapacity));
        // The fireplace is tied to its stock by id and not by pointer, so the id passed here must
        // stay the one given to the StockpileEntity just above.
        entities.push_back(std::make_shared<PlanEntities::FireplaceEntity>(
            EntityId::bcFireplace, fireplace->standPos(), fireplace->GetCheckPosition(), EntityId::bcFirebox, row));
    });
    return entities;
}

// Lists what a guest can ask for under these upgrades, in a fixed order and without duplicates. An
// item is offered when the whole chain that makes it is enabled, so a guest does not order
// something the hotel cannot produce. For example, with the pot, bcIngredientsWine and bcCake on
// and the rest off, the result is bcMulledWine and bcMulledWineCake.
std::vector<ItemId> Hotel_03_DododudCastle::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    const auto wineWith = [&](UpgradeId gate, ItemId item) {
        // The pot is tested here although wineSide in CreateEntities does not test it: a side
        // station needs a plain mulled wine as input, and without the pot there is none.
        upgrades.DoIfEnabled(UpgradeId::bcMulledWinePot, UpgradeId::bcIngredientsWine, gate,
                             [&](const Upgrade&, const Upgrade&, const Upgrade&) { items.push_back(item); });
    };
    upgrades.DoIfEnabled(UpgradeId::bcMulledWinePot, [&](const Upgrade&) { items.push_back(ItemId::bcMulledWine); });
    wineWith(UpgradeId::bcFruits, ItemId::bcMulledWineFruits);
    wineWith(UpgradeId::bcCupcake, ItemId::bcMulledWineCupcake);
    wineWith(UpgradeId::bcCake, ItemId::bcMulledWineCake);
    // The dish upgrade alone is not enough, because CreateEntities adds its recipe just when
    // bcKitchen is on as well.
    upgrades.DoIfEnabled(UpgradeId::bcKitchen, UpgradeId::bcCordonBlue,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::bcCordonBlue); });
    upgrades.DoIfEnabled(UpgradeId::bcKitchen, UpgradeId::bcRaclette,
                         [&](const Upgrade&, const Upgrade&) { items.push_back(ItemId::bcRaclette); });
    return items;
}

// Frozen guests are handed out just when the fireplace that warms them is enabled; the number of
// them comes from the level's specialGuests.
Model::Director::SpecialOrderProviderPtr Hotel_03_DododudCastle::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    Model::Director::SpecialOrderProviderPtr provider;
    upgrades.DoIfEnabled(UpgradeId::bcFireplace, [&](const Upgrade&) {
        provider = std::make_shared<Model::Director::MinMaxSpecialOrders>(GuestSpecialOrder::frozen,
                                                                          levelMeta.specialGuests(), true);
    });
    // Falls back to a provider without special orders, so the caller gets an object in either case
    // and needs no null check.
    if (!provider) provider = std::make_shared<Model::Director::NoSpecialOrders>();
    return provider;
}

// Passes the stand position of every station to the validator, whatever upgrades are active. The
// label is wrapped in a lambda, so its string is built just when the validator asks for it. A new
// station field needs its own call here.
void Hotel_03_DododudCastle::ValidateHotelPaths(const PathValidator& validator) const {
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(mulledWinePot->standPos(), [] { return std::string("mulledWinePot"); });
    validator(mulledWineFruits->standPos(), [] { return std::string("mulledWineFruits"); });
    validator(mulledWineCupcake->standPos(), [] { return std::string("mulledWineCupcake"); });
    validator(mulledWineCake->standPos(), [] { return std::string("mulledWineCake"); });
    validator(chickenFreezer->standPos(), [] { return std::string("chickenFreezer"); });
    validator(cheeseStorage->standPos(), [] { return std::string("cheeseStorage"); });
    validator(kitchen->standPos(), [] { return std::string("kitchen"); });
    validator(woodpile->standPos(), [] { return std::string("woodpile"); });
    validator(firebox->standPos(), [] { return std::string("firebox"); });
    validator(fireplace->standPos(), [] { return std::string("fireplace"); });
}


// The inverse of the id and view pairing in CreateEntities. It does not look at upgrades, so a
// view is returned even if its entity was not created, and an id that belongs to no station here
// gives nullptr, which callers must handle.
Entities::CommonEntityObj* Hotel_03_DododudCastle::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::bcCleaner: return laundry.Get();
        case EntityId::bcMulledWinePot: return mulledWinePot.Get();
        case EntityId::bcMulledWineCupcake: return mulledWineCupcake.Get();
        case EntityId::bcMulledWineCake: return mulledWineCake.Get();
        case EntityId::bcMulledWineFruits: return mulledWineFruits.Get();
        case EntityId::bcChickenFreezer: return chickenFreezer.Get();
        case EntityId::bcCheeseStorage: return cheeseStorage.Get();
        case EntityId::bcKitchen: return kitchen.Get();
        case EntityId::bcWoodpile: return woodpile.Get();
        case EntityId::bcFirebox: return firebox.Get();
        case EntityId::bcFireplace: return fireplace.Get();
        default: return nullptr;
    }
}

// The keys are the same three rooms that CheckinableUpgradeIds returns, so a new room has to be
// added in both places.
Platform::Color Hotel_03_DododudCastle::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::bcRoomBlue, ColorUtils::lightBlueColor},
        {UpgradeId::bcRoomGreen, ColorUtils::greenColor},
        {UpgradeId::bcRoomMagenta, ColorUtils::magentaColor},
    });
}

// Sets every station view on each call, including those that go to tier 0, so calling it again
// with other upgrades leaves nothing behind from the earlier state. The conditions match those
// under which CreateEntities adds the entities.
void Hotel_03_DododudCastle::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    const int wine = TierOf(upgrades, UpgradeId::bcIngredientsWine);
    const int kitchenTier = TierOf(upgrades, UpgradeId::bcKitchen);
    const int fire = TierOf(upgrades, UpgradeId::bcFireplace);
    laundry->SetTier(TierOf(upgrades, UpgradeId::bcCleaner));
    mulledWinePot->SetTier(TierOf(upgrades, UpgradeId::bcMulledWinePot));
    // The ingredient upgrade works as a switch and bcIngredientsWine supplies the tier. With
    // bcIngredientsWine at 2 and bcFruits at 1 the station shows tier 2; with bcFruits at 0 it
    // shows 0.
    mulledWineFruits->SetTier(TierOf(upgrades, UpgradeId::bcFruits) != 0 ? wine : 0);
    mulledWineCupcake->SetTier(TierOf(upgrades, UpgradeId::bcCupcake) != 0 ? wine : 0);
    mulledWineCake->SetTier(TierOf(upgrades, UpgradeId::bcCake) != 0 ? wine : 0);
    // A source has just two states, absent and present. With the kitchen at tier 3 and
    // bcCordonBlue at 2 the freezer still gets 1, and if either is 0 it gets 0.
    chickenFreezer->SetTier(kitchenTier != 0 && TierOf(upgrades, UpgradeId::bcCordonBlue) != 0 ? 1 : 0);
    cheeseStorage->SetTier(kitchenTier != 0 && TierOf(upgrades, UpgradeId::bcRaclette) != 0 ? 1 : 0);
    kitchen->SetTier(kitchenTier);
    woodpile->SetTier(fire);
    firebox->SetTier(fire);
    fireplace->SetTier(fire);
}

// Returns the effect to play for one upgrade, or nullopt when the upgrade has no station or item
// effect here, as with the rooms. An upgrade that drives several views in SetEntitiesTier joins
// their effects with Together.
std::optional<Platform::Task<void>> Hotel_03_DododudCastle::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::bcCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::bcFireplace:
            return Together({EntityEffect(factory, *woodpile, fromTier, toTier),
                             EntityEffect(factory, *firebox, fromTier, toTier),
                             EntityEffect(factory, *fireplace, fromTier, toTier)});
        case UpgradeId::bcIngredientsWine:
            return Together({EntityEffect(factory, *mulledWineFruits, fromTier, toTier),
                             EntityEffect(factory, *mulledWineCupcake, fromTier, toTier),
                             EntityEffect(factory, *mulledWineCake, fromTier, toTier)});
        case UpgradeId::bcMulledWinePot: return EntityEffect(factory, *mulledWinePot, fromTier, toTier);
        // This upgrade concerns the drink and not the pot, so the effect is for the item, shown at
        // the pot that makes it.
        case UpgradeId::bcMulledWine:
            return ItemEffect(factory, *mulledWinePot, ItemId::bcMulledWine, fromTier, toTier);
        case UpgradeId::bcCupcake: return EntityEffect(factory, *mulledWineCupcake, fromTier, toTier);
        case UpgradeId::bcCake: return EntityEffect(factory, *mulledWineCake, fromTier, toTier);
        case UpgradeId::bcFruits: return EntityEffect(factory, *mulledWineFruits, fromTier, toTier);
        case UpgradeId::bcKitchen: return EntityEffect(factory, *kitchen, fromTier, toTier);
        // The storage takes part just in the step to tier 1, since SetEntitiesTier never puts it
        // above 1; its step is therefore written as 0 to 1. A step from 1 to 2 plays the dish's
        // display effect alone.
        case UpgradeId::bcRaclette:
            // Its first tier shows the dish as it comes, beside its newly stocked source.
            if (toTier == 1)
                return Together({DisplayEffect(factory, racletteUpgradeItem, ItemId::bcRaclette, 1, 1),
                                 EntityEffect(factory, *cheeseStorage, 0, 1)});
            return DisplayEffect(factory, racletteUpgradeItem, ItemId::bcRaclette, fromTier, toTier);
        case UpgradeId::bcCordonBlue:
            // Its first tier shows the dish as it comes, beside its newly stocked source.
            if (toTier == 1)
                return Together({DisplayEffect(factory, cordonBlueUpgradeItem, ItemId::bcCordonBlue, 1, 1),
                                 EntityEffect(factory, *chickenFreezer, 0, 1)});
            return DisplayEffect(factory, cordonBlueUpgradeItem, ItemId::bcCordonBlue, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
