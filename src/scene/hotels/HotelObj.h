#pragma once
// The root of a hotel scene. It holds the authored points, rooms, order places,
// sleep capsules, queue layouts, reception desk and misc sprites, numbers the
// places, shows the tier of every upgradable object, plays the delivery of
// upgrades, and answers in code what the level model of its hotel is made of.
// Each hotel is a subclass.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ActiveBoosters.h"
#include "common/EntityId.h"
#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/log/Log.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/planning/model/special/SpecialOrderProvider.h"
#include "level/planning/model/timings/DistanceCalculator.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "platform/math/Color.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/OrderPlaceObj.h"
#include "scene/PathValidator.h"
#include "scene/ReceptionDeskObj.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"
#include "scene/queue/GuestQueueInfo.h"
#include "scene/rooms/RoomObj.h"
#include "scene/rooms/SleepCapsuleObj.h"
#include "scene/views/HotelItemSprites.h"
#include "scene/views/HotelMiscSprites.h"
#include "scene/views/UpgradeEffect.h"

namespace Model::Game {
class Game;
}

namespace World::Core {
class HotelCamera;
}

namespace World::Hotel::Transport {
class CarWithDriverObj;
}

namespace World::Hotel::Characters {
class ZevObj;
class ZidudiObj;
}  // namespace World::Hotel::Characters

namespace Platform {
class Animator;
class AudioClip;
}

namespace Core {
class App;
}
namespace Core::AppLifetime {
class PlayerProxy;
}
namespace Model::Players {
class Player;
}

namespace World::Hotel::Hotels {

using Model::Director::ItemId;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;

class HotelObj : public Platform::Component {
public:
    static const std::shared_ptr<::Core::Utils::Log> log;

    // The hotel's camera; other views project world points to the screen through its
    // engine camera.
    Platform::Ref<World::Core::HotelCamera> cam;
    // The hotel's music, the main theme of the hotel view.
    std::shared_ptr<Platform::AudioClip> hotelMusicLoop;
    // The parent of spawned characters and cars; the root itself when absent.
    Platform::Ref<Platform::Transform> charContainer;
    Platform::Ref<Platform::Transform> guestSpawnPoint;
    std::vector<Platform::Ref<Platform::Transform>> guestLeavePoints;
    // Zev's start point, and the origin of every path check.
    Platform::Ref<Platform::Transform> zevStandPoint;
    std::vector<Platform::Ref<Rooms::RoomObj>> rooms;
    std::vector<Platform::Ref<OrderPlaceObj>> orderPlaces;
    std::vector<Platform::Ref<Rooms::SleepCapsuleObj>> sleepCapsules;
    std::vector<Platform::Ref<Queue::GuestQueueInfo>> guestQueueInfos;
    Platform::Ref<ReceptionDeskObj> receptionDesk;
    Platform::Ref<View::Components::HotelMiscSprites> miscSprites;  // may be empty
    // The hotel's item pictures by tier, which hands, bubbles, clouds and the luggage
    // ghost copy; may be empty.
    Platform::Ref<View::Components::HotelItemSprites> itemSprites;

    // The running level, while one runs in this hotel.
    Model::Game::Game* game = nullptr;
    // The hotel drops its level.
    void FinishGame() { game = nullptr; }
    // The confetti over the hotel; may be absent.
    Platform::Ref<Platform::Animator> confettiAnimator;
    // The hash of the confetti animator's trigger "action".
    static const int32_t actionName;
    // Fires the confetti's "action"; nothing without a confetti animator.
    void PlayConfettiAnim();

    // The one root of the loaded scenes; fails with "No HotelObj present".
    static HotelObj& GetHotel();

    // Gives the places their ids, counting from 0: the rooms, then the order
    // places, then the sleep capsules, each in list order. The first step of
    // preparing a loaded scene.
    void NumberPlaces();
    // Prepares a loaded scene: numbers the places, sets up the hotel's own
    // controllers, which live until the root is destroyed, hides the table displays
    // of dishes (their upgrade's effect reveals them) and, once, pauses everything
    // animated under the root while the level is paused.
    void InitHotel();
    virtual void InitHotelControllers() {}
    virtual void DestroyHotelControllers() {}
    // Makes Zev at his stand point and Zidudi at the desk's check-in point, facing its
    // way, each dressed from the application; once per scene, after InitHotel and
    // SetTiers. The levels of the scene take these two; a second call fails.
    void SpawnMainChars(const ::Core::App& app);
    // The player whose hotel the scene shows: the application's that SpawnMainChars
    // was given; none before, or for an application without a player.
    const Model::Players::Player* player() const;
    // Zev's and Zidudi's views; null before SpawnMainChars.
    Characters::ZevObj* zev() const;
    Characters::ZidudiObj* zidudi() const;
    // A copy of the template at the resource path, at the position with no rotation
    // under the container (the root when null), named like the template.
    Platform::GameObject& SpawnCharacter(std::string_view templatePath, Platform::Vector3 position,
                                         Platform::Transform* container);
    // One of the leave points, chosen with the engine's random source (not the
    // plan's); fails without one.
    Platform::Vector3 GetRandomGuestLeavePoint() const;
    // Shows the tier of the reception desk, every room and capsule and the hotel's
    // stations; fails with "Unknown upgradeId: {0}" for an id the set lacks.
    void SetTiers(const ActiveUpgrades& upgrades);
    // The upgrades SetTiers showed last; none before.
    const std::optional<ActiveUpgrades>& currentUpgrades() const { return currentUpgrades_; }
    // Plays the delivery of the listed upgrades, all at once, then shows the set.
    // An upgrade at tier 0 plays nothing; one that nothing of the hotel shows logs
    // "No upgrade effect played for upgradeId: {0}, tier: {1}" (check-in upgrades
    // without a place excepted). A failing effect fails the task before the tiers.
    Platform::Task<void> AnimateUpgradesDelivery(ActiveUpgrades activeUpgrades, std::vector<UpgradeId> upgradeIds);
    // Makes the effects of the delivery; by default each is a copy of the template
    // "Fx/UpgradeEntityEffect" under the root.
    UpgradeEffectFactory upgradeEffectFactory;

    // --- What the level model of the hotel is made of
    virtual int32_t id() const = 0;
    // The places used only for check-in: the sleep capsules.
    virtual std::vector<int32_t> checkinablePlaceOnlyIds() const;
    // The stations of a level, at their views' stand points.
    virtual std::vector<Model::Director::EntityPtr> CreateEntities(const ActiveUpgrades& upgrades,
                                                                   const Model::Game::ActiveBoosters& boosters) const = 0;
    virtual Model::Director::CleanStrategy GetCleanStrategy() const { return Model::Director::CleanStrategy::common; }
    virtual ItemId CleanerItemId() const = 0;
    virtual std::vector<ItemId> GuestOrderItems(const ActiveUpgrades& upgrades) const = 0;
    virtual std::vector<ItemId> FoodOrderItems() const = 0;
    virtual std::vector<ItemId> CertainOrderItems() const = 0;
    virtual UpgradeId CleanerUpgradeId() const = 0;
    virtual UpgradeId ReceptionUpgradeId() const = 0;
    // The room kinds and sleep capsules; the index of an id is the colour of the
    // places carrying it.
    virtual std::vector<UpgradeId> CheckinableUpgradeIds() const = 0;
    virtual int32_t SideGuestNum(const Model::Level::LevelMeta&) const { return 0; }
    virtual ::Core::Utils::IntRange SideGuestOrderNum(const Model::Level::LevelMeta&) const { return {0, 0}; }
    virtual Model::Director::HotelEntityInfo GetEntityInfo() const = 0;
    // The colour of the thank-you that flies from a guest checked into a room of that
    // kind; white for a kind the hotel gives no colour and for a guest without a room.
    virtual Platform::Color GetThankYouIndicatorColor(std::optional<UpgradeId> roomUpgradeId) const = 0;
    virtual Model::Director::SpecialOrderProviderPtr GuestSpecialOrders(const ActiveUpgrades& upgrades,
                                                                       const Model::Level::LevelMeta& levelMeta) const = 0;
    // Hands the hotel's own named points (its stations' stand points) to the validator.
    virtual void ValidateHotelPaths(const PathValidator& validator) const = 0;
    // The view of the hotel's station with that id, or null for one the hotel lacks.
    virtual Entities::CommonEntityObj* EntityView(Model::Director::EntityId entityId) const = 0;
    // The displays of dishes beside their stations that an item upgrade's effect reveals.
    virtual std::vector<Platform::Ref<View::Components::HotelItemSprites>> GetTableUpgradeItems() const = 0;
    // Shows the tier of each of the hotel's stations.
    virtual void SetEntitiesTier(const ActiveUpgrades& upgrades) = 0;
    // The effect of a station or item upgrade from one tier to another, or none
    // for an upgrade the hotel's stations do not show.
    virtual std::optional<Platform::Task<void>> RunEntityOrItemUpgradeEffect(const UpgradeEffectFactory& factory,
                                                                             UpgradeId upgradeId, int fromTier,
                                                                             int toTier) = 0;

    // The template paths of the cars that characters drive here.
    virtual std::vector<std::string> CarTemplates() const { return {}; }

    // A car of a template picked at random, at the position under the character
    // container, named like its template followed by nameEnding. Fails with "No car
    // templates in hotel {id}" when the hotel has none.
    Transport::CarWithDriverObj& SpawnCarWithDriver(Platform::Vector3 position, const std::string& nameEnding);

    // --- Positions and ids for the level model
    // Every room, order place and sleep capsule.
    std::map<int32_t, Platform::Vector3> GetPlaceGuestPositions() const;
    // Every room and order place; sleep capsules are not served.
    std::map<int32_t, std::pair<Platform::Vector3, Platform::Vector3>> GetPlaceDeliveryPositions() const;
    // The first layout serving the queue kind, or null.
    const Queue::GuestQueueInfo* GetQueueInfo(Model::Director::QueueOrderType orderType) const;
    // Queue kind to the head of its layout; of two layouts serving one kind, the later wins.
    std::map<Model::Director::QueueOrderType, Platform::Vector3> GetQueuePositions() const;
    std::optional<UpgradeId> RoomToUpgrade(int32_t placeId) const;
    // The hotel's upgrades, in table order, whose last tier gives an item a price.
    std::vector<UpgradeId> UpgradeIdsForItemPrice() const;

    // Measures the walking distance from Zev's stand point to every named point of
    // the scene and logs "Invalid path position for NAME" for each that fails.
    void ValidateAllPaths(const Model::Director::DistanceCalculator& calculator) const;

protected:
    void OnDestroy() override { DestroyHotelControllers(); }
    struct RoomColour {
        UpgradeId room;
        Platform::Color colour;
    };
    // The colour of the room kind in the table, else white.
    static Platform::Color ThankYouColourOf(std::optional<UpgradeId> roomUpgradeId,
                                            std::initializer_list<RoomColour> table);
    static int TierOf(const ActiveUpgrades& upgrades, UpgradeId upgradeId) { return upgrades.Get(upgradeId).tier; }
    // The station's swap from one tier object to another.
    static Platform::Task<void> EntityEffect(const UpgradeEffectFactory& factory, Entities::CommonEntityObj& view,
                                             int fromTier, int toTier);
    // A better item of a station: its first item picture changes from the old tier to the new.
    static Platform::Task<void> ItemEffect(const UpgradeEffectFactory& factory, Entities::FactoryObj& view,
                                           ItemId itemId, int fromTier, int toTier);
    // A better dish on its table display, which shows itself for it.
    static Platform::Task<void> DisplayEffect(const UpgradeEffectFactory& factory,
                                              const Platform::Ref<View::Components::HotelItemSprites>& display,
                                              ItemId itemId, int fromTier, int toTier);
    // The tasks played together, as one.
    static Platform::Task<void> Together(std::vector<Platform::Task<void>> tasks);

private:
    std::optional<ActiveUpgrades> currentUpgrades_;
    std::shared_ptr<::Core::AppLifetime::PlayerProxy> playerProxy;
    Platform::Ref<Characters::ZevObj> zev_;
    Platform::Ref<Characters::ZidudiObj> zidudi_;
    bool initialised = false;

    UpgradeEffect& NewEffect();
};

}  // namespace World::Hotel::Hotels
