/*
 * Turns the stations placed in the hotel's scene into planning entities for a level and answers
 * the level's questions about them, such as which dishes guests may order and which view belongs
 * to an entity. The active upgrades decide what exists, and they are asked again on each call,
 * with no result kept between calls. Entity ids join the two sides: CreateEntities hands an id to
 * the plan, and EntityView leads from that id back to the scene object. The view references are
 * filled from the scene through the fields bound in Register, so this has to happen before
 * positions are read or tiers set.
 */
#include "scene/hotels/Hotel_07_ZirarEzorev.h"

#include <memory>
#include <utility>

#include "level/planning/entities/factory/FactoryEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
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

// The strings are the names that scene data uses for these types and fields. A member can be
// renamed freely as long as its string stays, but changing a string cuts the link to the scene
// files that use it.
void Hotel_07_ZirarEzorev::Register(Platform::ComponentRegistry& registry) {
    using namespace Entities;
    // Extends brings in what CommonEntityObj registers, so just the conveyor's own slots, items
    // and timer are listed here.
    registry.Add<ConveyorObj>("ConveyorObj")
        .Extends<CommonEntityObj>()
        .Field("inSlots", &ConveyorObj::inSlots)
        .Field("outSlots", &ConveyorObj::outSlots)
        .Field("inItems", &ConveyorObj::inItems)
        .Field("outItems", &ConveyorObj::outItems)
        .Field("simpleTimerContainer", &ConveyorObj::simpleTimerContainer);
    // This type and SnackRackObj below are registered without Extends: each merely groups two
    // views, and each of those views becomes a planning entity with its own id and position.
    registry.Add<ConveyorPairObj>("ConveyorPairObj")
        .Field("oven", &ConveyorPairObj::oven)
        .Field("storage", &ConveyorPairObj::storage);
    registry.Add<SnackRackObj>("SnackRackObj")
        .Field("table", &SnackRackObj::table)
        .Field("storage", &SnackRackObj::storage);
    registry.Add<Hotel_07_ZirarEzorev>("Hotel_07_ZirarEzorev")
        .Extends<HotelObj>()
        .Field("snackRack", &Hotel_07_ZirarEzorev::snackRack)
        .Field("luggageRack", &Hotel_07_ZirarEzorev::luggageRack)
        .Field("laundry", &Hotel_07_ZirarEzorev::laundry)
        .Field("kitchen", &Hotel_07_ZirarEzorev::kitchen)
        .Field("milkshakeMaker", &Hotel_07_ZirarEzorev::milkshakeMaker)
        .Field("kneadingMachine", &Hotel_07_ZirarEzorev::kneadingMachine)
        .Field("aquarium", &Hotel_07_ZirarEzorev::aquarium)
        .Field("rumbabaUpgradeItem", &Hotel_07_ZirarEzorev::rumbabaUpgradeItem)
        .Field("backedLobsterUpgradeItem", &Hotel_07_ZirarEzorev::backedLobsterUpgradeItem)
        .Field("arepaUpgradeItem", &Hotel_07_ZirarEzorev::arepaUpgradeItem);
}

// The lambdas push into the local list by reference, and the list is returned right after, so the
// entities appear in the order of the calls below. The laundry is the one station that needs no
// upgrade. Each id used here has a case in EntityView, and a new station needs one too, or its
// view is reported as null.
std::vector<EntityPtr> Hotel_07_ZirarEzorev::CreateEntities(const ActiveUpgrades& upgrades,
                                                            const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
        EntityId::mbCleaner, laundry->standPos(), laundry->GetCheckPosition(), ItemId::mbCleaner));
    // Lobsters are fished only for the oven that bakes them.
    upgrades.DoIfEnabled(UpgradeId::mbAquarium, UpgradeId::mbBakedLobster, UpgradeId::mbOven,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) {
                             entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
                                 EntityId::mbAquarium, aquarium->standPos(), aquarium->GetCheckPosition(),
                                 ItemId::mbLobster));
                         });
    // The kneading machine depends on its own upgrade alone, while the dish upgrade mbRumbaba is
    // tested in GuestOrderItems. The machine can therefore stand in the plan while no guest orders
    // from it. The milkshake maker is split from mbBatido in the same way.
    upgrades.DoIfEnabled(UpgradeId::mbKneadingMachine, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::ManualProviderEntity>(
            EntityId::mbKneadingMachine, kneadingMachine->standPos(), kneadingMachine->GetCheckPosition(),
            ItemId::mbRumbaba, row, boosters));
    });
    upgrades.DoIfEnabled(UpgradeId::mbMilkshakeMaker, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(EntityId::mbMilkshakeMaker,
                                                                         milkshakeMaker->standPos(),
                                                                         milkshakeMaker->GetCheckPosition(),
                                                                         ItemId::mbBatido, row, boosters));
    });
    // The rack takes neither the upgrade row nor the boosters, so its tier has no influence on the
    // entity built here.
    upgrades.DoIfEnabled(UpgradeId::mbLuggageRack, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::LuggageRackEntity>(
            EntityId::mbLuggageRack, luggageRack->standPos(), luggageRack->GetCheckPosition()));
    });
    // One upgrade creates both ends of the oven. It does not ask for the aquarium, so with mbOven
    // alone the conveyor and its storage exist but no entity here provides lobsters.
    upgrades.DoIfEnabled(UpgradeId::mbOven, [&](const Upgrade& row) {
        const Entities::ConveyorObj& oven = *kitchen->oven;
        const Entities::CommonEntityObj& storage = *kitchen->storage;
        // The entity wants a list of pairs, so the map is copied into a vector. With the present
        // map that is the single pair mbLobster to mbBakedLobster. GetEntityInfo reads the same
        // map, which keeps the plan and the reported conveyor items in agreement.
        entities.push_back(std::make_shared<PlanEntities::ConveyorEntity>(
            EntityId::mbOven, oven.standPos(), oven.GetCheckPosition(),
            PlanEntities::TransformPairs(std::vector<std::pair<ItemId, ItemId>>(conveyorTransformPairs.begin(),
                                                                                conveyorTransformPairs.end())),
            row, boosters));
        // The far end is tied to the conveyor by the id mbOven, not by a pointer, so the id must
        // stay the one given to the ConveyorEntity above. The two items repeat the pair from
        // conveyorTransformPairs by hand, and a change to the map has to be made here as well.
        entities.push_back(std::make_shared<PlanEntities::ConveyorOutputEntity>(
            EntityId::mbOvenStorage, storage.standPos(), storage.GetCheckPosition(), ItemId::mbBakedLobster,
            ItemId::mbLobster, EntityId::mbOven));
    });
    // Table and storage share the one mbSnackRack row, but just the table, where the cooking is
    // done, is also given the boosters. The table refers to its storage by the id mbSnackStorage,
    // so both must be created together.
    upgrades.DoIfEnabled(UpgradeId::mbSnackRack, [&](const Upgrade& row) {
        const Entities::FactoryObj& storage = *snackRack->storage;
        const Entities::CommonEntityObj& table = *snackRack->table;
        entities.push_back(std::make_shared<PlanEntities::StorageEntity>(
            EntityId::mbSnackStorage, storage.standPos(), storage.GetCheckPosition(), ItemId::mbArepa, row));
        entities.push_back(std::make_shared<PlanEntities::CookingTableEntity>(
            EntityId::mbSnackTable, table.standPos(), table.GetCheckPosition(), ItemId::mbArepa,
            EntityId::mbSnackStorage, row, boosters));
    });
    return entities;
}

// A dish is listed when both its station and its own upgrade are enabled. With mbSnackRack and
// mbArepa enabled and nothing else, the result is just mbArepa; with mbSnackRack alone it is
// empty. The baked lobster asks for the same three upgrades that create the aquarium, so it is not
// ordered without a source of lobsters.
std::vector<ItemId> Hotel_07_ZirarEzorev::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    const auto addIf = [&](UpgradeId station, UpgradeId dish, ItemId item) {
        upgrades.DoIfEnabled(station, dish, [&](const Upgrade&, const Upgrade&) { items.push_back(item); });
    };
    addIf(UpgradeId::mbKneadingMachine, UpgradeId::mbRumbaba, ItemId::mbRumbaba);
    addIf(UpgradeId::mbMilkshakeMaker, UpgradeId::mbBatido, ItemId::mbBatido);
    // The baked lobster is ordered only where the aquarium stands to fish its lobster.
    upgrades.DoIfEnabled(UpgradeId::mbAquarium, UpgradeId::mbBakedLobster, UpgradeId::mbOven,
                         [&](const Upgrade&, const Upgrade&, const Upgrade&) { items.push_back(ItemId::mbBakedLobster); });
    addIf(UpgradeId::mbSnackRack, UpgradeId::mbArepa, ItemId::mbArepa);
    return items;
}

// The table covers the same three rooms as CheckinableUpgradeIds, and a new room needs an entry in
// both. An empty roomUpgradeId is passed on as it is, which leaves that case to ThankYouColourOf.
Platform::Color Hotel_07_ZirarEzorev::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::mbRoomViolet, ColorUtils::magentaColor},
        {UpgradeId::mbRoomBeige, ColorUtils::orangeColor},
        {UpgradeId::mbRoomBlue, ColorUtils::lightBlueColor},
    });
}

// No upgrades are consulted, so the ids are filled in even when the rack or the oven has not been
// bought. Whoever uses the rack entry can check luggageUpgradeId for that.
Model::Director::HotelEntityInfo Hotel_07_ZirarEzorev::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    info.luggageRackEntityId = EntityId::mbLuggageRack;
    info.luggageUpgradeId = UpgradeId::mbLuggageRack;
    info.conveyorEntityId = EntityId::mbOven;
    // The two lists run in parallel: the item at an index of conveyorProduceItems is what the oven
    // gives for the item at the same index of conveyorConsumeItems. Now both hold one entry,
    // mbLobster and mbBakedLobster.
    for (const auto& [taken, given] : conveyorTransformPairs) {
        info.conveyorConsumeItems.push_back(taken);
        info.conveyorProduceItems.push_back(given);
    }
    return info;
}

// The provider stays null unless the lambda runs, and the check after it then supplies
// NoSpecialOrders, so callers get an object in either case.
Model::Director::SpecialOrderProviderPtr Hotel_07_ZirarEzorev::GuestSpecialOrders(
    const ActiveUpgrades& upgrades, const Model::Level::LevelMeta& levelMeta) const {
    Model::Director::SpecialOrderProviderPtr provider;
    upgrades.DoIfEnabled(UpgradeId::mbLuggageRack, [&](const Upgrade&) {
        provider = std::make_shared<Model::Director::MinMaxSpecialOrders>(GuestSpecialOrder::luggage,
                                                                          levelMeta.specialNumber(), false);
    });
    if (!provider) provider = std::make_shared<Model::Director::NoSpecialOrders>();
    return provider;
}

// Upgrades play no part here, so the places of stations not yet bought are checked too, and all of
// these references must be set. The name is passed as a function, so its string is built only if
// the validator calls it.
void Hotel_07_ZirarEzorev::ValidateHotelPaths(const PathValidator& validator) const {
    validator(luggageRack->standPos(), [] { return std::string("luggageRack"); });
    // Both ends of the conveyor oven go by the oven's name.
    validator(kitchen->oven->standPos(), [] { return std::string("oven"); });
    validator(kitchen->storage->standPos(), [] { return std::string("oven"); });
    validator(milkshakeMaker->standPos(), [] { return std::string("milkshakeMaker"); });
    validator(kneadingMachine->standPos(), [] { return std::string("kneadingMachine"); });
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(snackRack->table->standPos(), [] { return std::string("snackRackTable"); });
    validator(snackRack->storage->standPos(), [] { return std::string("snackRackStorage"); });
    validator(aquarium->standPos(), [] { return std::string("aquarium"); });
}


// An id that belongs to no station of this hotel gives null. The two grouped stations are reached
// through a second reference, so kitchen and snackRack are tested before anything is read through
// them.
Entities::CommonEntityObj* Hotel_07_ZirarEzorev::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::mbCleaner: return laundry.Get();
        case EntityId::mbAquarium: return aquarium.Get();
        case EntityId::mbKneadingMachine: return kneadingMachine.Get();
        case EntityId::mbMilkshakeMaker: return milkshakeMaker.Get();
        case EntityId::mbLuggageRack: return luggageRack.Get();
        case EntityId::mbOven: return kitchen ? kitchen->oven.Get() : nullptr;
        case EntityId::mbOvenStorage: return kitchen ? kitchen->storage.Get() : nullptr;
        case EntityId::mbSnackStorage: return snackRack ? snackRack->storage.Get() : nullptr;
        case EntityId::mbSnackTable: return snackRack ? snackRack->table.Get() : nullptr;
        default: return nullptr;
    }
}

// Both ends of the oven take the tier of mbOven, and both parts of the snack rack that of
// mbSnackRack, so the halves of one station cannot show different tiers.
void Hotel_07_ZirarEzorev::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    const int ovenTier = TierOf(upgrades, UpgradeId::mbOven);
    const int snackTier = TierOf(upgrades, UpgradeId::mbSnackRack);
    luggageRack->SetTier(TierOf(upgrades, UpgradeId::mbLuggageRack));
    kitchen->oven->SetTier(ovenTier);
    kitchen->storage->SetTier(ovenTier);
    laundry->SetTier(TierOf(upgrades, UpgradeId::mbCleaner));
    kneadingMachine->SetTier(TierOf(upgrades, UpgradeId::mbKneadingMachine));
    milkshakeMaker->SetTier(TierOf(upgrades, UpgradeId::mbMilkshakeMaker));
    aquarium->SetTier(TierOf(upgrades, UpgradeId::mbAquarium));
    snackRack->table->SetTier(snackTier);
    snackRack->storage->SetTier(snackTier);
}

// Station upgrades play on the station's view, and for the two grouped stations that is the oven
// end and the table. The batido is shown on the milkshake maker itself, so it uses ItemEffect,
// while the other three dishes have displays of their own. Upgrades without a case, such as
// mbRoomViolet, give nullopt, which tells the caller that no effect was started here.
std::optional<Platform::Task<void>> Hotel_07_ZirarEzorev::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::mbCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::mbMilkshakeMaker: return EntityEffect(factory, *milkshakeMaker, fromTier, toTier);
        case UpgradeId::mbBatido: return ItemEffect(factory, *milkshakeMaker, ItemId::mbBatido, fromTier, toTier);
        case UpgradeId::mbRumbaba:
            return DisplayEffect(factory, rumbabaUpgradeItem, ItemId::mbRumbaba, fromTier, toTier);
        case UpgradeId::mbKneadingMachine: return EntityEffect(factory, *kneadingMachine, fromTier, toTier);
        case UpgradeId::mbOven: return EntityEffect(factory, *kitchen->oven, fromTier, toTier);
        case UpgradeId::mbBakedLobster:
            return DisplayEffect(factory, backedLobsterUpgradeItem, ItemId::mbBakedLobster, fromTier, toTier);
        case UpgradeId::mbSnackRack: return EntityEffect(factory, *snackRack->table, fromTier, toTier);
        case UpgradeId::mbArepa: return DisplayEffect(factory, arepaUpgradeItem, ItemId::mbArepa, fromTier, toTier);
        case UpgradeId::mbLuggageRack: return EntityEffect(factory, *luggageRack, fromTier, toTier);
        case UpgradeId::mbAquarium: return EntityEffect(factory, *aquarium, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
