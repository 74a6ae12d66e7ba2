#pragma once
// Hotel 5, on an island: rooms are cleaned with garbage bags that Zev drops at
// the recycling station; a blender makes smoothies that a coconut and a
// watermelon basket turn into fruit smoothies; a tuna basket feeds the grill; at
// the souvenir rack guests with a souvenir order stop between check-in and their
// room. One side guest per level orders from the pool; a fisher on the shore
// fishes once the grill is bought. Rooms in blue, pink and green.

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/hotels/Hotel05_FisherObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Hotels {

class Hotel_05_ZudevIdadid : public HotelObj {
public:
    Platform::Ref<Entities::CommonEntityObj> souvenirRack;
    Platform::Ref<Entities::CommonEntityObj> tunaBasket;
    Platform::Ref<Entities::CommonEntityObj> grill;
    Platform::Ref<Entities::FactoryObj> blender;
    Platform::Ref<Entities::CommonEntityObj> coconutBasket;
    Platform::Ref<Entities::CommonEntityObj> watermelonBasket;
    Platform::Ref<Entities::CommonEntityObj> garbageRecycling;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> grilledTunaUpgradeItem;  // the grilled tuna
    // The fisher on the shore, who fishes now and then once the grill is bought.
    Platform::Ref<Misc::Hotel05_FisherObj> fisher;

    // The scene file type of this root, "Hotel_05_ZudevIdadid".
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 5; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    Model::Director::CleanStrategy GetCleanStrategy() const override {
        return Model::Director::CleanStrategy::garbageRecycling;
    }
    ItemId CleanerItemId() const override { return ItemId::riGarbageBag; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override { return {ItemId::riGrilledTuna}; }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::riGarbageRecycling; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::riReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::riRoomBlue, UpgradeId::riRoomPink, UpgradeId::riRoomGreen};
    }
    // The pool guest: one when the level gives pool orders at all.
    int32_t SideGuestNum(const Model::Level::LevelMeta& levelMeta) const override {
        return levelMeta.specialNumber().max > 0 ? 1 : 0;
    }
    ::Core::Utils::IntRange SideGuestOrderNum(const Model::Level::LevelMeta& levelMeta) const override {
        return levelMeta.specialNumber();
    }
    // The souvenir rack's queue and upgrade.
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {grilledTunaUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    // The fisher starts with the hotel's set-up and stops with the root.
    void InitHotelControllers() override;
    void DestroyHotelControllers() override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
