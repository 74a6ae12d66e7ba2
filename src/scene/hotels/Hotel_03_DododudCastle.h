#pragma once
// Hotel 3: a laundry for the cleaner; a mulled-wine pot that fills itself, with
// side stations adding fruits, a cupcake or a cake to a mulled wine; a kitchen
// turning chicken from the freezer into cordon bleu and cheese from the storage
// into raclette; and a fireplace fed with firewood from a woodpile through a
// firebox, where the guests who arrive frozen warm up. Rooms in blue, green and
// magenta.

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/FireplaceObj.h"
#include "scene/entities/StockpileEntityObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Hotels {

class Hotel_03_DododudCastle : public HotelObj {
public:
    // Pieces of firewood the firebox holds.
    static constexpr int32_t fireboxCapacity = 3;

    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::FactoryObj> mulledWinePot;
    Platform::Ref<Entities::CommonEntityObj> mulledWineFruits;
    Platform::Ref<Entities::CommonEntityObj> mulledWineCupcake;
    Platform::Ref<Entities::CommonEntityObj> mulledWineCake;
    Platform::Ref<Entities::CommonEntityObj> chickenFreezer;
    Platform::Ref<Entities::CommonEntityObj> cheeseStorage;
    Platform::Ref<Entities::CommonEntityObj> kitchen;
    Platform::Ref<Entities::CommonEntityObj> woodpile;
    Platform::Ref<Entities::StockpileEntityObj> firebox;
    Platform::Ref<Entities::FireplaceObj> fireplace;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> racletteUpgradeItem;  // the raclette
    Platform::Ref<View::Components::HotelItemSprites> cordonBlueUpgradeItem;  // the cordon bleu

    // The scene file types of this root, "Hotel_03_DododudCastle", and of the
    // station views only this hotel has.
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 3; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::bcCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override { return {ItemId::bcCordonBlue, ItemId::bcRaclette}; }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::bcCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::bcReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta};
    }
    Model::Director::HotelEntityInfo GetEntityInfo() const override { return {}; }
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {racletteUpgradeItem, cordonBlueUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
