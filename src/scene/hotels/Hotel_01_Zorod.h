#pragma once
// Hotel 1: a laundry handing out the cleaner for the rooms, a coffee maker that
// brews by itself and a sandwich maker where Zev makes sandwiches by hand; one
// room kind, no special orders, no side guests.

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/hotels/HotelObj.h"

namespace World::Hotel::Hotels {

class Hotel_01_Zorod : public HotelObj {
public:
    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::FactoryObj> coffeeMaker;
    Platform::Ref<Entities::CommonEntityObj> sandwichMaker;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> sandwichUpgradeItem;  // the sandwich
    // Decoration shown once the sandwich maker is bought.
    Platform::Ref<Platform::GameObject> nutellaWithBerry;

    int32_t id() const override { return 1; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::esCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override { return {ItemId::esSandwich}; }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::esCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::esReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override { return {UpgradeId::esRoom}; }
    Model::Director::HotelEntityInfo GetEntityInfo() const override { return {}; }
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {sandwichUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
