#pragma once
// Hotel 2: a laundry for the cleaner, a sangria pot that fills itself, a kitchen
// where Zev cooks paella by hand, a bathrobe cupboard and a taxi stand. Rooms in
// red, green and yellow. Once the taxi is bought every guest leaves by taxi;
// bathrobes are the hotel's certain orders.

#include <memory>

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace Model::Game::Transport {
class TaxiCtl;
}

namespace World::Hotel::Hotels {

class Hotel_02_RoZaze : public HotelObj {
public:
    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::FactoryObj> sangriaPot;
    Platform::Ref<Entities::CommonEntityObj> kitchen;
    Platform::Ref<Entities::CommonEntityObj> bathrobeCupboard;
    Platform::Ref<Entities::CommonEntityObj> taxiStand;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> paellaUpgradeItem;  // the paella
    // The first waiting spot of guests who leave by taxi.
    Platform::Ref<Platform::Transform> guestTransportLeavePoint;
    Platform::Ref<Platform::Transform> taxiCarStartPoint;
    Platform::Ref<Platform::Transform> taxiCarEndPoint;
    // The parent of the taxi cars (the hotel root without one).
    Platform::Ref<Platform::Transform> taxiContainer;
    static constexpr const char* taxiCarTemplate = "Cars/Taxi";

    // The taxis of the guests who leave by taxi, from the hotel's set-up to its end.
    std::shared_ptr<Model::Game::Transport::TaxiCtl> taxi;
    void InitHotelControllers() override;
    void DestroyHotelControllers() override;

    // The scene file type of this root, "Hotel_02_RoZaze".
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 2; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::llCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override { return {ItemId::llPaella}; }
    std::vector<ItemId> CertainOrderItems() const override { return {ItemId::llBathrobe}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::llCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::llReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::llRoomYellow};
    }
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {paellaUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
