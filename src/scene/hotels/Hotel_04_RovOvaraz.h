#pragma once
// Hotel 4: a laundry for the cleaner; a tandoor that roasts chicken by itself,
// with side stations serving it with rice or as a salad; a tea maker turning
// masala and ginger from their sources into tea; a valet parking where guests
// who arrive by car hand it to Zev; and a show stage. Rooms in turquoise,
// orange and yellow.

#include <memory>
#include <string>

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/ShowObj.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace Model::Game::Transport {
class ParkingGarageCtl;
}

namespace World::Hotel::Hotels {

class Hotel_04_RovOvaraz : public HotelObj {
public:
    // Ticks the rice and salad stations work, whatever their tiers.
    static constexpr int32_t additionalsCookTime = 10;

    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::FactoryObj> tandoor;
    Platform::Ref<Entities::CommonEntityObj> chickenRice;
    Platform::Ref<Entities::CommonEntityObj> chickenSalad;
    Platform::Ref<Entities::CommonEntityObj> masalaSource;
    Platform::Ref<Entities::CommonEntityObj> gingerSource;
    Platform::Ref<Entities::CommonEntityObj> teaMaker;
    Platform::Ref<Entities::ValetParkingObj> parking;
    Platform::Ref<Entities::ShowObj> show;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> masalaTeaUpgradeItem;  // the masala tea
    Platform::Ref<View::Components::HotelItemSprites> gingerTeaUpgradeItem;  // the ginger tea

    // Lets the parked cars out for their leaving guests, from the hotel's set-up to its end.
    std::shared_ptr<Model::Game::Transport::ParkingGarageCtl> parkingGarage;
    void InitHotelControllers() override;
    void DestroyHotelControllers() override;

    // The scene file types of this root, "Hotel_04_RovOvaraz", and of the
    // station views only this hotel has.
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 4; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::rpCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override {
        return {ItemId::rpChicken, ItemId::rpChickenRice, ItemId::rpChickenSalad};
    }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::rpCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::rpReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::rpRoomTurquoise, UpgradeId::rpRoomOrange, UpgradeId::rpRoomYellow};
    }
    // The valet parking's points and car paths, where they stand now.
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    // The cars valet guests arrive in.
    std::vector<std::string> CarTemplates() const override { return {"Cars/CarRed", "Cars/CarBlue", "Cars/CarGreen"}; }
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {masalaTeaUpgradeItem, gingerTeaUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
