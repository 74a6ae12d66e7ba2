#pragma once
// Hotel 1: a laundry handing out the cleaner for the rooms, a coffee maker that
// brews by itself and a sandwich maker where Zev makes sandwiches by hand; one
// room kind, no special orders, no side guests. Two cars drive past on the street
// now and then, one each way.

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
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
    // The two cars that drive past, on "LeftDrive" and "RightDrive"; may be absent.
    Platform::Ref<Platform::Animator> carsAnimator;

    static const int32_t leftDriveTriggerId;
    static const int32_t rightDriveTriggerId;
    // The first drive each way comes this many seconds after the scene is loaded, the
    // next ones this many after the one before (both ends possible), in scaled time.
    static constexpr float firstDriveMinDelay = 5, firstDriveMaxDelay = 10;
    static constexpr float nextDriveMinDelay = 5, nextDriveMaxDelay = 20;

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
    // Every thank-you is white here.
    Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId>) const override {
        return Platform::Color::white();
    }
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

protected:
    // Each way's drives start with the scene and end with the root.
    void Awake() override;

private:
    static Platform::Task<void> DrivePast(Platform::Ref<Hotel_01_Zorod> hotel, int32_t trigger,
                                          Platform::CancellationToken token);
};

}  // namespace World::Hotel::Hotels
