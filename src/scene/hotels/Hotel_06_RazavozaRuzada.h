#pragma once
// Hotel 6: a laundry for the cleaner; a coffee machine whose coffee a waffles
// table and a buns table finish at once; an oven making meatballs that a tomato
// kitchen and a cream kitchen finish; sleep capsules that guests check into as
// into rooms, powered for a while by a button Zidudi presses; and a luggage rack
// where guests with luggage leave a bag that Zev carries to their room. Rooms in
// blue, red and green.

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/LuggageRackObj.h"
#include "scene/entities/SleepCapsuleButtonObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Hotels {

class Hotel_06_RazavozaRuzada : public HotelObj {
public:
    Platform::Ref<Entities::LuggageRackObj> luggageRack;
    Platform::Ref<Entities::FactoryObj> oven;
    // The kitchen's own look; its two stations are the tomato and cream kitchens.
    Platform::Ref<Entities::CommonEntityObj> kitchen;
    Platform::Ref<Entities::CommonEntityObj> tomatoKitchen;
    Platform::Ref<Entities::CommonEntityObj> creamKitchen;
    Platform::Ref<Entities::SleepCapsuleButtonObj> sleepCapsuleButton;
    Platform::Ref<Entities::FactoryObj> coffeeMachine;
    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::CommonEntityObj> wafflesTable;
    Platform::Ref<Entities::CommonEntityObj> bunsTable;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> tomatoMeatballsUpgradeItem;  // the tomato meatballs
    Platform::Ref<View::Components::HotelItemSprites> creamyMeatballsUpgradeItem;  // the creamy meatballs
    Platform::Ref<View::Components::HotelItemSprites> coffeeWafflesUpgradeItem;  // coffee with waffles (no upgrade reveals it)
    Platform::Ref<View::Components::HotelItemSprites> coffeeBunsUpgradeItem;  // coffee with buns (no upgrade reveals it)

    // The scene file types of this root, "Hotel_06_RazavozaRuzada", and of the
    // station view only this hotel has.
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 6; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::nlCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override {
        return {ItemId::nlTomatoMeatballs, ItemId::nlCreamyMeatballs};
    }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::nlCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::nlReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::nlRoomBlue, UpgradeId::nlRoomRed, UpgradeId::nlRoomGreen, UpgradeId::nlSleepCapsules};
    }
    // The luggage rack and its upgrade.
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {tomatoMeatballsUpgradeItem, creamyMeatballsUpgradeItem, coffeeWafflesUpgradeItem, coffeeBunsUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
