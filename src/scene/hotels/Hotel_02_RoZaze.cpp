/*
 * Connects the hotel's scene objects to level planning and owns the controller that runs its
 * taxis. Register binds the fields to scene data, and InitHotelControllers and
 * DestroyHotelControllers bracket the taxi controller's life. The active upgrades then decide
 * which entities are planned, what guests order and whether they get a taxi order. Stations are
 * reached through their references without a null check, so the scene must fill them in first.
 * Adding a station means extending CreateEntities, EntityView, SetEntitiesTier and
 * ValidateHotelPaths together.
 */
#include "scene/hotels/Hotel_02_RoZaze.h"

#include <memory>

#include "level/planning/entities/SimpleEntity.h"
#include "foundation/core/ColorUtils.h"
#include "level/runtime/transport/TaxiCtl.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/model/special/AllSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/scene/ComponentRegistry.h"

namespace World::Hotel::Hotels {

using Model::Director::EntityId;
using Model::Director::EntityPtr;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::GameData::Upgrade;
namespace PlanEntities = Model::Director::Entities;

// The strings are the keys under which scene data names these fields, so changing one here without
// changing the scene breaks the binding. The taxi controller isn't listed because it is created at
// run time.
void Hotel_02_RoZaze::Register(Platform::ComponentRegistry& registry) {
    registry.Add<Hotel_02_RoZaze>("Hotel_02_RoZaze")
        .Extends<HotelObj>()
        .Field("laundry", &Hotel_02_RoZaze::laundry)
        .Field("sangriaPot", &Hotel_02_RoZaze::sangriaPot)
        .Field("kitchen", &Hotel_02_RoZaze::kitchen)
        .Field("bathrobeCupboard", &Hotel_02_RoZaze::bathrobeCupboard)
        .Field("taxiStand", &Hotel_02_RoZaze::taxiStand)
        .WalkPoint("guestTransportLeavePoint", &Hotel_02_RoZaze::guestTransportLeavePoint)
        .Field("taxiCarStartPoint", &Hotel_02_RoZaze::taxiCarStartPoint)
        .Field("taxiCarEndPoint", &Hotel_02_RoZaze::taxiCarEndPoint)
        .Field("taxiContainer", &Hotel_02_RoZaze::taxiContainer)
        .Field("paellaUpgradeItem", &Hotel_02_RoZaze::paellaUpgradeItem);
}

// A repeated call keeps the existing controller and its state. The controller is built from a
// reference to this hotel, so it has to be shut down before the hotel goes away.
void Hotel_02_RoZaze::InitHotelControllers() {
    if (!taxi) taxi = std::make_shared<Model::Game::Transport::TaxiCtl>(*this);
}

// Destroy is called explicitly because the pointer is shared: reset only drops this hotel's hold,
// and another owner could keep the object alive. Afterwards the pointer is null, so a second call
// does nothing and InitHotelControllers can build a new controller.
void Hotel_02_RoZaze::DestroyHotelControllers() {
    if (taxi) taxi->Destroy();
    taxi.reset();
}

// The callbacks capture the local list by reference and fill it before the return, so the entities
// come out in the order written here, with the laundry always first.
std::vector<EntityPtr> Hotel_02_RoZaze::CreateEntities(const ActiveUpgrades& upgrades,
                                                       const Model::Game::ActiveBoosters& boosters) const {
    std::vector<EntityPtr> entities;
    entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
        EntityId::llCleaner, laundry->standPos(), laundry->GetCheckPosition(), ItemId::llCleaner));
    upgrades.DoIfEnabled(UpgradeId::llSangriaPot, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::FactoryEntity>(EntityId::llSangriaPot, sangriaPot->standPos(),
                                                                         sangriaPot->GetCheckPosition(),
                                                                         ItemId::llSangria, row, boosters));
    });
    upgrades.DoIfEnabled(UpgradeId::llKitchen, [&](const Upgrade& row) {
        entities.push_back(std::make_shared<PlanEntities::ManualProviderEntity>(
            EntityId::llKitchen, kitchen->standPos(), kitchen->GetCheckPosition(), ItemId::llPaella, row, boosters));
    });
    // The cupboard ignores its upgrade row: the upgrade only decides whether the cupboard exists,
    // and neither the row nor the boosters reach the entity.
    upgrades.DoIfEnabled(UpgradeId::llBathrobe, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::UnlimitedProviderEntity>(
            EntityId::llBathrobeCupboard, bathrobeCupboard->standPos(), bathrobeCupboard->GetCheckPosition(),
            ItemId::llBathrobe));
    });
    // The stand hands out no item, so its entity gets just an id and two positions.
    upgrades.DoIfEnabled(UpgradeId::llTaxi, [&](const Upgrade&) {
        entities.push_back(std::make_shared<PlanEntities::SimpleEntity>(EntityId::llTaxiStand, taxiStand->standPos(),
                                                                        taxiStand->GetCheckPosition()));
    });
    return entities;
}

// Mirrors the item stations in CreateEntities. The taxi is left out because it isn't an item;
// GuestSpecialOrders deals with it. With only the pot and the cupboard enabled, the result is
// sangria, then bathrobe.
std::vector<ItemId> Hotel_02_RoZaze::GuestOrderItems(const ActiveUpgrades& upgrades) const {
    std::vector<ItemId> items;
    upgrades.DoIfEnabled(UpgradeId::llSangriaPot, [&](const Upgrade&) { items.push_back(ItemId::llSangria); });
    upgrades.DoIfEnabled(UpgradeId::llKitchen, [&](const Upgrade&) { items.push_back(ItemId::llPaella); });
    upgrades.DoIfEnabled(UpgradeId::llBathrobe, [&](const Upgrade&) { items.push_back(ItemId::llBathrobe); });
    return items;
}

// The table pairs each room upgrade from CheckinableUpgradeIds with its own colour, so a new room
// kind needs a row in both places.
Platform::Color Hotel_02_RoZaze::GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const {
    using ::Core::Utils::ColorUtils;
    return ThankYouColourOf(roomUpgradeId, {
        {UpgradeId::llRoomRed, ColorUtils::redColor},
        {UpgradeId::llRoomGreen, ColorUtils::greenColor},
        {UpgradeId::llRoomYellow, ColorUtils::yellowColor},
    });
}

// Filled in the same way whether or not the taxi is bought, since no upgrades are passed in; the
// upgrade id is included for whoever reads the info.
Model::Director::HotelEntityInfo Hotel_02_RoZaze::GetEntityInfo() const {
    Model::Director::HotelEntityInfo info;
    info.taxiQueueOrderType = QueueOrderType::llTaxi;
    info.taxiUpgradeId = UpgradeId::llTaxi;
    return info;
}

Model::Director::SpecialOrderProviderPtr Hotel_02_RoZaze::GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                                             const Model::Level::LevelMeta&) const {
    // Stays null unless the taxi callback runs, which is how the check below tells the two cases
    // apart. The caller therefore always gets a provider, never null.
    Model::Director::SpecialOrderProviderPtr provider;
    upgrades.DoIfEnabled(UpgradeId::llTaxi, [&](const Upgrade&) {
        provider = std::make_shared<Model::Director::AllSpecialOrders>(GuestSpecialOrder::taxi, true);
    });
    if (!provider) provider = std::make_shared<Model::Director::NoSpecialOrders>();
    return provider;
}

void Hotel_02_RoZaze::ValidateHotelPaths(const PathValidator& validator) const {
    validator(laundry->standPos(), [] { return std::string("laundry"); });
    validator(sangriaPot->standPos(), [] { return std::string("sangriaPot"); });
    validator(kitchen->standPos(), [] { return std::string("kitchen"); });
    validator(bathrobeCupboard->standPos(), [] { return std::string("bathrobeCupboard"); });
    validator(taxiStand->standPos(), [] { return std::string("taxiStand"); });
    // Guests leaving by taxi walk to this point, so it is checked like the stations. It is a plain
    // transform, hence position() instead of standPos().
    validator(guestTransportLeavePoint->position(), [] { return std::string("guestTransportLeavePoint"); });
}


// Entity ids differ from upgrade ids for some stations: the cupboard is llBathrobeCupboard here
// but llBathrobe as an upgrade, and the stand is llTaxiStand against llTaxi. An id from elsewhere
// gives null, so callers must allow for that.
Entities::CommonEntityObj* Hotel_02_RoZaze::EntityView(EntityId entityId) const {
    switch (entityId) {
        case EntityId::llCleaner: return laundry.Get();
        case EntityId::llSangriaPot: return sangriaPot.Get();
        case EntityId::llKitchen: return kitchen.Get();
        case EntityId::llBathrobeCupboard: return bathrobeCupboard.Get();
        case EntityId::llTaxiStand: return taxiStand.Get();
        default: return nullptr;
    }
}

// Sets every station, bought or not, so no view keeps a tier from an earlier call.
void Hotel_02_RoZaze::SetEntitiesTier(const ActiveUpgrades& upgrades) {
    laundry->SetTier(TierOf(upgrades, UpgradeId::llCleaner));
    sangriaPot->SetTier(TierOf(upgrades, UpgradeId::llSangriaPot));
    kitchen->SetTier(TierOf(upgrades, UpgradeId::llKitchen));
    bathrobeCupboard->SetTier(TierOf(upgrades, UpgradeId::llBathrobe));
    taxiStand->SetTier(TierOf(upgrades, UpgradeId::llTaxi));
}

// Station upgrades play on the station's view, while llSangria and llPaella upgrade the dish
// itself. Reception and room upgrades fall to the default and return no task.
std::optional<Platform::Task<void>> Hotel_02_RoZaze::RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier, int toTier) {
    switch (upgradeId) {
        case UpgradeId::llCleaner: return EntityEffect(factory, *laundry, fromTier, toTier);
        case UpgradeId::llSangriaPot: return EntityEffect(factory, *sangriaPot, fromTier, toTier);
        case UpgradeId::llSangria: return ItemEffect(factory, *sangriaPot, ItemId::llSangria, fromTier, toTier);
        case UpgradeId::llKitchen: return EntityEffect(factory, *kitchen, fromTier, toTier);
        // Paella uses its separate table display, the same one GetTableUpgradeItems returns, and
        // not the kitchen view.
        case UpgradeId::llPaella:
            return DisplayEffect(factory, paellaUpgradeItem, ItemId::llPaella, fromTier, toTier);
        case UpgradeId::llTaxi: return EntityEffect(factory, *taxiStand, fromTier, toTier);
        case UpgradeId::llBathrobe: return EntityEffect(factory, *bathrobeCupboard, fromTier, toTier);
        default: return std::nullopt;
    }
}
}  // namespace World::Hotel::Hotels
