#pragma once
// Hotel 7: a laundry for the cleaner; a kneading machine Zev works by hand for
// rum babas; a milkshake maker for batidos; an aquarium giving lobsters for a
// conveyor oven, which bakes them into the storage at its other end; a snack
// rack where Zidudi cooks arepas into a storage Zev takes them from; and a
// luggage rack. Rooms in violet, beige and blue.

#include <map>

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/ConveyorPairObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/entities/LuggageRackObj.h"
#include "scene/entities/SnackRackObj.h"
#include "scene/hotels/HotelObj.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel::Hotels {

class Hotel_07_ZirarEzorev : public HotelObj {
public:
    Platform::Ref<Entities::SnackRackObj> snackRack;
    Platform::Ref<Entities::LuggageRackObj> luggageRack;
    Platform::Ref<Entities::CommonEntityObj> laundry;
    Platform::Ref<Entities::ConveyorPairObj> kitchen;
    Platform::Ref<Entities::FactoryObj> milkshakeMaker;
    Platform::Ref<Entities::CommonEntityObj> kneadingMachine;
    Platform::Ref<Entities::CommonEntityObj> aquarium;
    // The table displays of dishes that an upgrade's effect reveals (hidden until then).
    Platform::Ref<View::Components::HotelItemSprites> rumbabaUpgradeItem;  // the rum baba
    Platform::Ref<View::Components::HotelItemSprites> backedLobsterUpgradeItem;  // the baked lobster
    Platform::Ref<View::Components::HotelItemSprites> arepaUpgradeItem;  // the arepa

    // What the conveyor oven takes and what it gives for it.
    const std::map<ItemId, ItemId> conveyorTransformPairs{{ItemId::mbLobster, ItemId::mbBakedLobster}};

    // The scene file types of this root, "Hotel_07_ZirarEzorev", and of the
    // station views only this hotel has.
    static void Register(Platform::ComponentRegistry& registry);

    int32_t id() const override { return 7; }
    std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                           const Model::Game::ActiveBoosters& boosters) const override;
    ItemId CleanerItemId() const override { return ItemId::mbCleaner; }
    std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const override;
    std::vector<ItemId> FoodOrderItems() const override {
        return {ItemId::mbBakedLobster, ItemId::mbArepa, ItemId::mbRumbaba};
    }
    std::vector<ItemId> CertainOrderItems() const override { return {}; }
    UpgradeId CleanerUpgradeId() const override { return UpgradeId::mbCleaner; }
    UpgradeId ReceptionUpgradeId() const override { return UpgradeId::mbReception; }
    std::vector<UpgradeId> CheckinableUpgradeIds() const override {
        return {UpgradeId::mbRoomViolet, UpgradeId::mbRoomBeige, UpgradeId::mbRoomBlue};
    }
    // The luggage rack and its upgrade, and the conveyor oven with its items.
    Model::Director::HotelEntityInfo GetEntityInfo() const override;
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const override;
    Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                               const Model::Level::LevelMeta& levelMeta) const override;
    void ValidateHotelPaths(const PathValidator& validator) const override;
    Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const override;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const override {
        return {rumbabaUpgradeItem, backedLobsterUpgradeItem, arepaUpgradeItem};
    }
    void SetEntitiesTier(const ActiveUpgrades& upgrades) override;
    std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                     UpgradeId upgradeId, int fromTier,
                                                                     int toTier) override;
};

}  // namespace World::Hotel::Hotels
