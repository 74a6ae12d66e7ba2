/*
 * Gives the planner one interface for looking up a level's fixed data by place, item, station or
 * upgrade. A context takes its starting layout from here: the id lists decide which places exist
 * and the entities supply the first station states. Later it comes back for run times and delivery
 * points, while the changing state stays in the context.
 */
#pragma once
// What stays fixed while a level is planned: its timings, goal, places, queues,
// stations, prices and the numbers that shape its guests.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "foundation/core/IntRange.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/model/guests/QueueOrderType.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "platform/math/Vector.h"

namespace Model::Director {

// A context and its deep copies share one object through a pointer to const, so they read it but
// cannot call UpdateTimings.
class ContextStatic {
public:
    virtual ~ContextStatic() = default;

    virtual const Timings& timings() const = 0;
    // The one non-const operation. Run times are asked for through timings() on each call, so new
    // timings reach every context that shares this object.
    virtual void UpdateTimings(TimingsPtr timings) = 0;
    virtual const Model::Level::LevelGoal& goal() const = 0;
    virtual int32_t difficulty() const = 0;
    virtual int32_t checkinablePlaceCount() const = 0;
    // This order is the order in which a tick visits the places. Each id must also be in at least
    // one of the three lists below, or building a context fails.
    virtual const std::vector<int32_t>& placeIds() const = 0;
    // An id found in neither of the next two lists becomes a sleep capsule.
    virtual const std::vector<int32_t>& checkinablePlaceIds() const = 0;
    // An id that is not a room becomes an order place.
    virtual const std::vector<int32_t>& orderablePlaceIds() const = 0;
    // Takes precedence over the other two lists when an id is in several.
    virtual const std::vector<int32_t>& roomIds() const = 0;
    virtual int32_t roomColorNum() const = 0;
    virtual bool IsRoom(int32_t placeId) const = 0;
    virtual int32_t GetRoomColor(int32_t placeId) const = 0;
    virtual int32_t GetRoomPrice(int32_t placeId, GuestTimerState gts, bool checkInColorMatch) const = 0;
    virtual int32_t GetSleepCapsulePrice(int32_t placeId, GuestTimerState gts) const = 0;
    virtual int32_t GetCheckInPlusCheckOutCoins(int32_t placeId, GuestTimerState gts,
                                                bool checkInColorMatch) const = 0;
    virtual const std::vector<int32_t>& GetRoomColorsBySpecialOrder(
        std::optional<Scenario::GuestSpecialOrder> specialOrder) const = 0;
    virtual Platform::Vector3 GetPlaceGuestPos(int32_t placeId) const = 0;
    virtual Platform::Vector3 GetPlaceCleaningPos(int32_t placeId) const = 0;
    // Zev goes to the point with the shorter run; on equal times the second one is taken, so the
    // order of the pair matters.
    virtual std::pair<Platform::Vector3, Platform::Vector3> GetPlaceDeliveryPos(int32_t placeId) const = 0;
    virtual Platform::Vector3 guestSpawnPos() const = 0;
    virtual Platform::Vector3 checkInPos() const = 0;
    virtual Platform::Vector3 checkInAverageQueuePos() const = 0;
    virtual Platform::Vector3 GetQueuePos(QueueOrderType orderType) const = 0;
    virtual CleanStrategy cleanStrategy() const = 0;
    // Stations are ticked in this order. For a repeated id the later station's state is used, at
    // the earlier one's position.
    virtual const std::vector<EntityPtr>& entities() const = 0;
    virtual bool IsItemAvailable(ItemId itemId) const = 0;
    // A station of the hotel produces it.
    virtual bool IsItemProduced(ItemId itemId) const = 0;
    virtual bool HasEntity(EntityId entityId) const = 0;
    virtual const EntityPtr& GetEntity(EntityId entityId) const = 0;
    virtual const EntityPtr& GetEntityByItemProduced(ItemId itemId) const = 0;
    virtual const EntityPtr& GetEntityByItemConsumed(ItemId itemId) const = 0;
    virtual int32_t GetCoinsForItem(ItemId itemId, GuestTimerState gts) const = 0;
    virtual int32_t GetCoinsForUpgrade(Upgrades::UpgradeId upgradeId) const = 0;
    virtual int32_t GetCoinsForSouvenir(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const = 0;
    virtual int32_t GetCoinsForPhoto(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const = 0;
    virtual ItemId cleanerItemId() const = 0;
    virtual const std::vector<ItemId>& guestOrderItems() const = 0;
    virtual const std::vector<ItemId>& foodOrderItems() const = 0;
    virtual const std::vector<ItemId>& certainOrderItems() const = 0;
    virtual const HotelEntityInfo& entityInfo() const = 0;
    virtual Platform::Vector3 zevStartPos() const = 0;
    // The main guest list handed to InitGuestsToSpawn must have exactly this length.
    virtual int32_t maxGuests() const = 0;
    virtual int32_t orders() const = 0;
    virtual const SpecialOrderProvider& guestSpecialOrders() const = 0;
    virtual Core::Utils::IntRange sleepers() const = 0;
    virtual int32_t doubleActionProbability() const = 0;
    virtual bool roomColorsEnabled() const = 0;
    virtual Core::Utils::IntRange nonColoredGuests() const = 0;
    virtual Core::Utils::IntRange foodOrders() const = 0;
    virtual Core::Utils::IntRange certainOrders() const = 0;
    virtual Core::Utils::IntRange unwantedOrders() const = 0;
    virtual Core::Utils::IntRange specialNumber() const = 0;
    // The side guest list must match this number in the same way.
    virtual int32_t sideGuests() const = 0;
    virtual Core::Utils::IntRange sideGuestOrders() const = 0;
    virtual GuestTimerDurations GetPlaceOrderTiming(int32_t placeId) const = 0;
};

}  // namespace Model::Director
