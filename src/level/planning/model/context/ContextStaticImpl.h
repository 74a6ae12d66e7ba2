/*
 * Holds a level's fixed data behind the ContextStatic interface. A caller fills Values and hands
 * it to the constructor, which keeps it whole in v and builds the derived lists and maps beside
 * it. Plain accessors return fields of v or derived members, while lookups that can throw or need
 * arithmetic are defined in the source file. Larger members are returned by reference, so callers
 * must not use them after the context is gone.
 */
#pragma once
// The static context of one level, built once by the level set-up; only its
// timings may be replaced afterwards.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/LevelGoal.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/special/SpecialOrderProvider.h"
#include "level/planning/model/timings/Timings.h"

namespace Model::Director {

// One value per guest timer state: green, yellow, red.
using TimerStateValues = std::array<int32_t, 3>;
using PlacePositions = std::map<int32_t, Platform::Vector3>;
using PlaceDeliveryPositions = std::map<int32_t, std::pair<Platform::Vector3, Platform::Vector3>>;

// Copying a context copies its containers, but the timings and stations stay shared through their
// handles.
class ContextStaticImpl final : public ContextStatic {
public:
    // Everything the level set-up supplies, in this order.
    struct Values {
        TimingsPtr timings;
        Model::Level::LevelGoal goal;
        int32_t difficulty = 0;
        // The id lists are joined without removing duplicates, so an id given in two of them shows
        // up twice in a joined list and in checkinablePlaceCount() if both are checkinable.
        std::vector<int32_t> roomIds;
        // Each id needs an entry in checkinableColors, just as the rooms do, or construction
        // fails.
        std::vector<int32_t> checkinablePlaceOnlyIds;
        // Construction does not look these up in the colour map, so they need no colour.
        std::vector<int32_t> orderPlaceOnlyIds;
        // Place id to colour for every room and sleep capsule.
        std::map<int32_t, int32_t> checkinableColors;
        // Indexed by colour, not by place id, and used for both rooms and sleep capsules. A colour
        // past its end is noticed only when a price is asked for, not at construction.
        std::vector<int32_t> checkinableColorPrices;
        // Added to the colour price; the index is the numeric value of GuestTimerState.
        TimerStateValues roomPriceAddTimerState{};
        TimerStateValues sleepCapsulePriceAddTimerState{};
        // Counted once per stay in GetCheckInPlusCheckOutCoins, for the check-in half only.
        int32_t roomColorCheckInBonus = 0;
        Platform::Vector3 guestSpawnPos;
        Platform::Vector3 checkInPos;
        Platform::Vector3 checkInAverageQueuePos;
        // Not checked at construction: a queue without an entry makes GetQueuePos throw when it is
        // asked for.
        std::map<QueueOrderType, Platform::Vector3> queuePositions;
        CleanStrategy cleanStrategy{};
        PlacePositions placeGuestPositions;
        PlacePositions placeCleaningPositions;
        PlaceDeliveryPositions placeDeliveryPositions;
        // The order matters: when two stations share an id or an item, the later one wins the
        // lookup. Null elements are refused.
        std::vector<EntityPtr> entities;
        // One table behind the item, souvenir, photo and plain upgrade coins. A missing upgrade
        // makes those lookups throw instead of counting as 0.
        std::map<Upgrades::UpgradeId, int32_t> coinsForUpgrade;
        TimerStateValues orderPriceAddTimerState{};
        TimerStateValues souvenirRackPriceAddTimerState{};
        TimerStateValues photoAreaPriceAddTimerState{};
        ItemId cleanerItemId{};
        std::vector<ItemId> guestOrderItems;
        std::vector<ItemId> foodOrderItems;
        std::vector<ItemId> certainOrderItems;
        // GetCoinsForItem uses it to find which upgrades set an item's coins.
        HotelEntityInfo entityInfo;
        Platform::Vector3 zevStartPos;
        int32_t maxGuests = 0;
        int32_t orders = 0;
        SpecialOrderProviderPtr guestSpecialOrders;
        Core::Utils::IntRange sleepers;
        int32_t doubleActionProbability = 0;
        // Within this class it gates only the check-in bonus; the colour still picks the base
        // price when this is false.
        bool roomColorsEnabled = false;
        Core::Utils::IntRange nonColoredGuests;
        Core::Utils::IntRange foodOrders;
        Core::Utils::IntRange certainOrders;
        Core::Utils::IntRange unwantedOrders;
        Core::Utils::IntRange specialNumber;
        int32_t sideGuests = 0;
        Core::Utils::IntRange sideGuestOrders;
    };

    // Fails with the invalid-operation error "Sequence contains no elements" for a
    // level without any checkinable place, with "Key {0} not found in {1}" for a
    // room without a colour, and with a null-reference error for missing timings
    // or special-order provider.
    explicit ContextStaticImpl(Values values);

    // Dereferences without a check because the constructor and UpdateTimings both refuse null.
    const Timings& timings() const override { return *v.timings; }
    void UpdateTimings(TimingsPtr timings) override;
    const Model::Level::LevelGoal& goal() const override { return v.goal; }
    int32_t difficulty() const override { return v.difficulty; }
    int32_t checkinablePlaceCount() const override { return static_cast<int32_t>(checkinablePlaceIds_.size()); }
    const std::vector<int32_t>& placeIds() const override { return placeIds_; }
    const std::vector<int32_t>& checkinablePlaceIds() const override { return checkinablePlaceIds_; }
    // Rooms first, then the order-only places; the check-in-only places are left out.
    const std::vector<int32_t>& orderablePlaceIds() const override { return placeAndRoomIds; }
    const std::vector<int32_t>& roomIds() const override { return v.roomIds; }
    int32_t roomColorNum() const override { return roomColorNum_; }
    // Looks in the colour map rather than in roomIds, so true means that GetRoomColor will find
    // the place.
    bool IsRoom(int32_t placeId) const override { return v.checkinableColors.contains(placeId); }
    int32_t GetRoomColor(int32_t placeId) const override;
    int32_t GetRoomPrice(int32_t placeId, GuestTimerState gts, bool checkInColorMatch) const override;
    int32_t GetSleepCapsulePrice(int32_t placeId, GuestTimerState gts) const override;
    int32_t GetCheckInPlusCheckOutCoins(int32_t placeId, GuestTimerState gts, bool checkInColorMatch) const override;
    const std::vector<int32_t>& GetRoomColorsBySpecialOrder(
        std::optional<Scenario::GuestSpecialOrder> specialOrder) const override;
    Platform::Vector3 GetPlaceGuestPos(int32_t placeId) const override;
    Platform::Vector3 GetPlaceCleaningPos(int32_t placeId) const override;
    std::pair<Platform::Vector3, Platform::Vector3> GetPlaceDeliveryPos(int32_t placeId) const override;
    Platform::Vector3 guestSpawnPos() const override { return v.guestSpawnPos; }
    Platform::Vector3 checkInPos() const override { return v.checkInPos; }
    Platform::Vector3 checkInAverageQueuePos() const override { return v.checkInAverageQueuePos; }
    Platform::Vector3 GetQueuePos(QueueOrderType orderType) const override;
    CleanStrategy cleanStrategy() const override { return v.cleanStrategy; }
    const std::vector<EntityPtr>& entities() const override { return v.entities; }
    bool IsItemAvailable(ItemId itemId) const override;
    // Narrower than IsItemAvailable, which also accepts items that are only consumed. Ask this
    // before GetEntityByItemProduced, which throws when it is false.
    bool IsItemProduced(ItemId itemId) const override { return entityByItemProduced.contains(itemId); }
    // Lets a caller test an id first, as GetEntity throws on an unknown one.
    bool HasEntity(EntityId entityId) const override { return entityDict.contains(entityId); }
    const EntityPtr& GetEntity(EntityId entityId) const override;
    const EntityPtr& GetEntityByItemProduced(ItemId itemId) const override;
    const EntityPtr& GetEntityByItemConsumed(ItemId itemId) const override;
    int32_t GetCoinsForItem(ItemId itemId, GuestTimerState gts) const override;
    int32_t GetCoinsForUpgrade(Upgrades::UpgradeId upgradeId) const override;
    int32_t GetCoinsForSouvenir(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const override;
    int32_t GetCoinsForPhoto(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const override;
    ItemId cleanerItemId() const override { return v.cleanerItemId; }
    const std::vector<ItemId>& guestOrderItems() const override { return v.guestOrderItems; }
    const std::vector<ItemId>& foodOrderItems() const override { return v.foodOrderItems; }
    const std::vector<ItemId>& certainOrderItems() const override { return v.certainOrderItems; }
    const HotelEntityInfo& entityInfo() const override { return v.entityInfo; }
    Platform::Vector3 zevStartPos() const override { return v.zevStartPos; }
    int32_t maxGuests() const override { return v.maxGuests; }
    int32_t orders() const override { return v.orders; }
    const SpecialOrderProvider& guestSpecialOrders() const override { return *v.guestSpecialOrders; }
    Core::Utils::IntRange sleepers() const override { return v.sleepers; }
    int32_t doubleActionProbability() const override { return v.doubleActionProbability; }
    bool roomColorsEnabled() const override { return v.roomColorsEnabled; }
    Core::Utils::IntRange nonColoredGuests() const override { return v.nonColoredGuests; }
    Core::Utils::IntRange foodOrders() const override { return v.foodOrders; }
    Core::Utils::IntRange certainOrders() const override { return v.certainOrders; }
    Core::Utils::IntRange unwantedOrders() const override { return v.unwantedOrders; }
    Core::Utils::IntRange specialNumber() const override { return v.specialNumber; }
    int32_t sideGuests() const override { return v.sideGuests; }
    Core::Utils::IntRange sideGuestOrders() const override { return v.sideGuestOrders; }
    GuestTimerDurations GetPlaceOrderTiming(int32_t placeId) const override;

private:
    // Apart from timings, treat it as fixed after construction: changing its id lists, colours or
    // stations would leave the members below out of date.
    Values v;
    std::vector<int32_t> placeIds_;
    std::vector<int32_t> checkinablePlaceIds_;
    std::vector<int32_t> placeAndRoomIds;
    // Every colour in checkinableColors is below this number, so it can size a table indexed by
    // colour, provided no colour is negative.
    int32_t roomColorNum_ = 0;
    // Can be shorter than roomColorNum_: rooms coloured 0 and 2 give two entries here, while
    // roomColorNum_ is 3.
    std::vector<int32_t> roomColorIds;
    std::vector<int32_t> capsuleColorIds;
    // Two stations with the same id both stay in v.entities, but only the later one is found here.
    std::map<EntityId, EntityPtr> entityDict;
    // A station appears once under each item it produces, while an item leads to a single station,
    // the last one listed.
    std::map<ItemId, EntityPtr> entityByItemProduced;
    std::map<ItemId, EntityPtr> entityByItemConsumed;
};

}  // namespace Model::Director
