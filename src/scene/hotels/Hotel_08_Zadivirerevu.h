#pragma once
// Hotel 8: a laundry for the cleaner; an oven Zev works by hand for black
// burgers, which the mustard source finishes at once; a beverage machine making
// cocktails, which the marshmallow source finishes at once; a luggage rack; and a
// photo camera where guests have their photo taken. One side guest per level
// orders from a chair. Rooms in grey, blue and black.

#include "scene/entities/CameraEntityObj.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/LuggageRackObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Hotels {

class Hotel_08_Zadivirerevu : public HotelObj {
public:
    Platform::Ref<Entities::LuggageRackObj> luggageRack;
    Platform::Ref<Entities::CameraEntityObj> photoCamera;
    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::FactoryObj> beverageMachine;
    Platform::Ref<Entities::CommonEntityObj> oven;
    Platform::Ref<Entities::CommonEntityObj> marshmallowSource;
    Platform::Ref<Entities::CommonEntityObj> mustardSource;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> blackBurgerUpgradeItem;  // the black burger

    // The scene file types of this root, "Hotel_08_Zadivirerevu", and of the
    // station view only this hotel has.
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 8; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::trCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override {
        return {ItemId::trBlackBurger, ItemId::trMustardBlackBurger};
    }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::trCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::trReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::trRoomGrey, UpgradeId::trRoomBlue, UpgradeId::trRoomBlack};
    }
    // The chair guest: one when the level gives chair orders at all.
    int32_t SideGuestNum(const Model::Level::LevelMeta& levelMeta) const override {
        return levelMeta.certainOrders().max > 0 ? 1 : 0;
    }
    ::Core::Utils::IntRange SideGuestOrderNum(const Model::Level::LevelMeta& levelMeta) const override {
        return levelMeta.certainOrders();
    }
    // The luggage rack and the photo camera's queue, with their upgrades.
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {blackBurgerUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
