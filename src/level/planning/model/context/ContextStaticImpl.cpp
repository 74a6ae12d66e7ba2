/*
 * Answers lookups of a level's fixed data: places, colours, prices, positions and stations. The
 * constructor takes over the supplied values, checks the two required handles, then derives the
 * place lists, colour lists and station indexes that later lookups read. Keyed lookups throw on an
 * unknown key instead of returning a default, and guest prices add a base amount to an extra
 * chosen by the timer state. After construction only UpdateTimings changes anything, and no
 * derived member depends on the timings, so none has to be rebuilt.
 */
#include "level/planning/model/context/ContextStaticImpl.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/CommonUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "level/planning/model/Entity.h"
#include "level/planning/upgrades/ItemToUpgrade.h"

namespace Model::Director {

using Core::Utils::CommonUtils;

namespace {

// Keeps order and duplicates: {1, 2} and {2, 5} give {1, 2, 2, 5}.
std::vector<int32_t> Concat(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> all;
    all.reserve(a.size() + b.size());
    all.insert(all.end(), a.begin(), a.end());
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// The colours of the places in turn, each kept at its first appearance.
std::vector<int32_t> DistinctColors(const std::vector<int32_t>& placeIds, const std::map<int32_t, int32_t>& colors) {
    std::vector<int32_t> distinct;
    for (int32_t placeId : placeIds) {
        // A place without a colour entry throws here, so the constructor fails early rather than a
        // later price lookup.
        const int32_t color = CommonUtils::GetOrError(colors, placeId, "checkinableColors");
        // The linear search keeps the first-seen order, which a std::set would lose: colours 2, 0,
        // 2 give {2, 0}.
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end()) distinct.push_back(color);
    }
    return distinct;
}

int32_t At(const TimerStateValues& values, GuestTimerState gts) {
    const auto index = static_cast<std::size_t>(gts);
    // A negative state turns into a huge unsigned index, so this one comparison covers both ends;
    // valid indexes are 0 to 2.
    if (index >= values.size()) {
        throw Core::Utils::ArgumentOutOfRangeError(fmt::format("No guest timer state {0}", static_cast<int32_t>(gts)));
    }
    return values[index];
}

}  // namespace

// The body must read v, because values has already been moved from.
ContextStaticImpl::ContextStaticImpl(Values values) : v(std::move(values)) {
    Core::Utils::Requirements::RequireNotNull(v.timings, "timings is null");
    Core::Utils::Requirements::RequireNotNull(v.guestSpecialOrders, "guestSpecialOrders is null");

    // With rooms {1, 2}, order-only {5} and check-in-only {8}, placeIds_ is {1, 2, 5, 8},
    // checkinablePlaceIds_ {1, 2, 8} and placeAndRoomIds {1, 2, 5}.
    placeIds_ = Concat(Concat(v.roomIds, v.orderPlaceOnlyIds), v.checkinablePlaceOnlyIds);
    checkinablePlaceIds_ = Concat(v.roomIds, v.checkinablePlaceOnlyIds);
    placeAndRoomIds = Concat(v.roomIds, v.orderPlaceOnlyIds);

    // On an empty map max_element returns end(), which must not be dereferenced, so this check has
    // to come first.
    if (v.checkinableColors.empty()) throw Core::Utils::InvalidOperationError("Sequence contains no elements");
    // The highest colour plus one, not the number of distinct colours: colours 0 and 2 give 3.
    roomColorNum_ = 1 + std::max_element(v.checkinableColors.begin(), v.checkinableColors.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->second;

    roomColorIds = DistinctColors(v.roomIds, v.checkinableColors);
    capsuleColorIds = DistinctColors(v.checkinablePlaceOnlyIds, v.checkinableColors);

    // A later station replaces an earlier one under the same key.
    for (const EntityPtr& entity : v.entities) {
        // Has to precede the first use of entity. The maps filled below share ownership of the
        // station with v.entities.
        Core::Utils::Requirements::RequireNotNull(entity, "entity is null");
        entityDict[entity->id()] = entity;
        for (ItemId item : entity->ProducesItems()) entityByItemProduced[item] = entity;
        for (ItemId item : entity->ConsumesItems()) entityByItemConsumed[item] = entity;
    }
}

// The check runs before the assignment, so a refused null leaves the old timings in place. A
// reference taken earlier from timings() must not be kept across this call, as the replaced object
// may be destroyed with its last handle.
void ContextStaticImpl::UpdateTimings(TimingsPtr timings) {
    Core::Utils::Requirements::RequireNotNull(timings, "timings is null");
    v.timings = std::move(timings);
}

int32_t ContextStaticImpl::GetRoomColor(int32_t placeId) const {
    return CommonUtils::GetOrError(v.checkinableColors, placeId, "roomColors");
}

int32_t ContextStaticImpl::GetRoomPrice(int32_t placeId, GuestTimerState gts, bool checkInColorMatch) const {
    const int32_t color = GetRoomColor(placeId);
    // The colour is a direct index into the price table: a table of 3 prices accepts colours 0 to
    // 2.
    if (color < 0 || static_cast<std::size_t>(color) >= v.checkinableColorPrices.size()) {
        throw Core::Utils::ArgumentOutOfRangeError(fmt::format("No price of room colour {0}", color));
    }
    // The bonus needs both the match and the level's switch. With price 10, timer extra 3 and
    // bonus 2, a match gives 15, or 13 when room colours are off.
    const int32_t bonus = checkInColorMatch && v.roomColorsEnabled ? v.roomColorCheckInBonus : 0;
    return v.checkinableColorPrices[static_cast<std::size_t>(color)] + At(v.roomPriceAddTimerState, gts) + bonus;
}

// Reads the same colour price table as GetRoomPrice, but adds its own timer extras and no colour
// bonus.
int32_t ContextStaticImpl::GetSleepCapsulePrice(int32_t placeId, GuestTimerState gts) const {
    const int32_t color = GetRoomColor(placeId);
    if (color < 0 || static_cast<std::size_t>(color) >= v.checkinableColorPrices.size()) {
        throw Core::Utils::ArgumentOutOfRangeError(fmt::format("No price of room colour {0}", color));
    }
    return v.checkinableColorPrices[static_cast<std::size_t>(color)] + At(v.sleepCapsulePriceAddTimerState, gts);
}

// With price 10, timer extra 3 and bonus 2, a colour match gives 15 + 13 = 28. The timer extra
// counts twice, since both halves use the same state.
int32_t ContextStaticImpl::GetCheckInPlusCheckOutCoins(int32_t placeId, GuestTimerState gts,
                                                       bool checkInColorMatch) const {
    // The check-out earns the room's price again, without the colour bonus.
    return GetRoomPrice(placeId, gts, checkInColorMatch) + GetRoomPrice(placeId, gts, false);
}

const std::vector<int32_t>& ContextStaticImpl::GetRoomColorsBySpecialOrder(
    std::optional<Scenario::GuestSpecialOrder> specialOrder) const {
    // An empty optional never equals a value, so a guest without a special order gets the room
    // colours, as does one with another kind of order.
    return specialOrder == Scenario::GuestSpecialOrder::sleepCapsule ? capsuleColorIds : roomColorIds;
}

Platform::Vector3 ContextStaticImpl::GetPlaceGuestPos(int32_t placeId) const {
    return CommonUtils::GetOrError(v.placeGuestPositions, placeId, "placeGuestPositions");
}

Platform::Vector3 ContextStaticImpl::GetPlaceCleaningPos(int32_t placeId) const {
    return CommonUtils::GetOrError(v.placeCleaningPositions, placeId, "roomCleaningPositions");
}

std::pair<Platform::Vector3, Platform::Vector3> ContextStaticImpl::GetPlaceDeliveryPos(int32_t placeId) const {
    return CommonUtils::GetOrError(v.placeDeliveryPositions, placeId, "placeDeliveryPositions");
}

Platform::Vector3 ContextStaticImpl::GetQueuePos(QueueOrderType orderType) const {
    return CommonUtils::GetOrError(v.queuePositions, orderType, "queuePositions");
}

bool ContextStaticImpl::IsItemAvailable(ItemId itemId) const {
    return entityByItemProduced.contains(itemId) || entityByItemConsumed.contains(itemId);
}

// The returned reference points into entityDict, so it is valid only while this context lives;
// copy the handle to keep the station longer.
const EntityPtr& ContextStaticImpl::GetEntity(EntityId entityId) const {
    auto found = entityDict.find(entityId);
    if (found == entityDict.end()) {
        throw Core::Utils::ArgumentError(fmt::format("No entity {0} in context", ToString(entityId)));
    }
    return found->second;
}

const EntityPtr& ContextStaticImpl::GetEntityByItemProduced(ItemId itemId) const {
    auto found = entityByItemProduced.find(itemId);
    if (found == entityByItemProduced.end()) {
        throw Core::Utils::ArgumentError(
            fmt::format("No entity by item produced {0} in context", ToString(itemId)));
    }
    return found->second;
}

const EntityPtr& ContextStaticImpl::GetEntityByItemConsumed(ItemId itemId) const {
    auto found = entityByItemConsumed.find(itemId);
    if (found == entityByItemConsumed.end()) {
        throw Core::Utils::ArgumentError(
            fmt::format("No entity by item consumed {0} in context", ToString(itemId)));
    }
    return found->second;
}

int32_t ContextStaticImpl::GetCoinsForItem(ItemId itemId, GuestTimerState gts) const {
    const auto policy = Upgrades::ItemToUpgrade::GetOrFail(itemId, v.entityInfo);
    // The timer extra is added once, even when the item has two upgrades: 5 and 4 coins with an
    // extra of 2 give 11.
    int32_t coins = CommonUtils::GetOrError(v.coinsForUpgrade, policy->upgradeId(), "ContextStatic.coinsForUpgrade") +
                    At(v.orderPriceAddTimerState, gts);
    if (const auto second = policy->upgradeId2()) {
        coins += CommonUtils::GetOrError(v.coinsForUpgrade, *second, "ContextStatic.coinsForUpgrade");
    }
    return coins;
}

int32_t ContextStaticImpl::GetCoinsForUpgrade(Upgrades::UpgradeId upgradeId) const {
    return CommonUtils::GetOrError(v.coinsForUpgrade, upgradeId, "ContextStatic.coinsForUpgrade");
}

// Uses the same coin table as GetCoinsForUpgrade; the different label only tells the callers apart
// in the error text.
int32_t ContextStaticImpl::GetCoinsForSouvenir(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const {
    return CommonUtils::GetOrError(v.coinsForUpgrade, upgradeId, "ContextStatic.GetCoinsForSouvenir") +
           At(v.souvenirRackPriceAddTimerState, gts);
}

int32_t ContextStaticImpl::GetCoinsForPhoto(Upgrades::UpgradeId upgradeId, GuestTimerState gts) const {
    return CommonUtils::GetOrError(v.coinsForUpgrade, upgradeId, "ContextStatic.GetCoinsForPhoto") +
           At(v.photoAreaPriceAddTimerState, gts);
}

GuestTimerDurations ContextStaticImpl::GetPlaceOrderTiming(int32_t placeId) const {
    // IsRoom and GetRoomColor look in the same map, so the colour lookup cannot fail here. Places
    // without a colour entry share one timing.
    return IsRoom(placeId) ? v.timings->RoomOrder(GetRoomColor(placeId)) : v.timings->placeOrder();
}

}  // namespace Model::Director
