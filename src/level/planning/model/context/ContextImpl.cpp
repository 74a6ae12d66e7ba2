/*
 * Steps a level through time and applies the changes that actions make to it. The place vector
 * keeps its size and order after construction, so an index found from an id stays good for reads,
 * updates and ticks. A caller changes a place or station by passing a function from the old
 * immutable value to a new one. Storing the result also resets a remembered quiet time, before
 * which ticks need not look at the places or stations. NextTick and NextTicks both skip work on
 * the strength of those times, so any new way to change a place or station must reset them too.
 */
#include "level/planning/model/context/ContextImpl.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "level/planning/actions/OrderPlaceImpl.h"
#include "level/planning/actions/RoomImpl.h"
#include "level/planning/actions/SleepCapsuleImpl.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/EntityState.h"
#include "level/planning/model/HandsImpl.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/guests/Order.h"
#include "level/planning/model/timings/Timings.h"
#include "platform/LogHeard.h"
#include "platform/math/VectorText.h"

namespace Model::Director {

using Core::Utils::GameError;
using Core::Utils::InvalidOperationError;

namespace {

// Created on first use and then shared by all contexts.
const Core::Utils::Log& ContextLog() {
    static const auto log = Core::Utils::Log::create("Context");
    return *log;
}

// A free hand gives empty text, so two free hands show as [, ] in the state string.
std::string HandText(std::optional<ItemId> item) { return item ? ToString(*item) : std::string(); }

}  // namespace

ContextImpl::ContextImpl(std::shared_ptr<const ContextStatic> stat, bool logEnabled)
    : logEnabled_(logEnabled), stat_(std::move(stat)), hands_(HandsImpl::Create()), zevState_(ZevState::idle) {
    // Must come before the first use of stat_ below.
    if (!stat_) throw Core::Utils::NullReferenceError("stat is null");
    zevPos_ = stat_->zevStartPos();

    // Rooms, then order-only places, then check-in-only places (the sleep capsules).
    std::set<int32_t> present;
    // An id in several lists becomes one place of the first kind that claims it: a room that also
    // takes orders is in the orderable list too, yet stays a room.
    for (int32_t id : stat_->roomIds()) {
        if (present.insert(id).second) places_.push_back(std::make_shared<const RoomImpl>(id, *this));
    }
    for (int32_t id : stat_->orderablePlaceIds()) {
        if (present.insert(id).second) places_.push_back(std::make_shared<const OrderPlaceImpl>(id, *this));
    }
    for (int32_t id : stat_->checkinablePlaceIds()) {
        if (present.insert(id).second) places_.push_back(std::make_shared<const SleepCapsuleImpl>(id, *this));
    }

    // Pairs of id and index, sorted by id for the binary search in IndexOf; places_ itself keeps
    // the order in which places were added.
    auto layout = std::make_shared<PlaceLayout>();
    for (std::size_t i = 0; i < places_.size(); ++i) layout->byId.emplace_back(places_[i]->id(), i);
    std::sort(layout->byId.begin(), layout->byId.end());
    // Has to be set before the loop below, because IndexOf reads the member. The local pointer
    // still allows tickOrder to be filled. An id in placeIds that none of the three lists gave
    // makes IndexOf throw here.
    placeLayout = layout;
    for (int32_t id : stat_->placeIds()) layout->tickOrder.push_back(IndexOf(id));

    // A later station with the same id replaces the earlier one's state.
    entityIndex.fill(-1);
    for (const EntityPtr& entity : stat_->entities()) {
        const auto slot = static_cast<std::size_t>(entity->id());
        if (entityIndex.at(slot) >= 0) {
            entityBehaviours[static_cast<std::size_t>(entityIndex[slot])].second = entity->MakeState();
        } else {
            // The size before the append is the new entry's index, so this line must precede
            // emplace_back. The int8_t slot can hold indexes up to 127.
            entityIndex[slot] = static_cast<int8_t>(entityBehaviours.size());
            entityBehaviours.emplace_back(entity->id(), entity->MakeState());
        }
    }
}

// Both quiet times are left at 0, so the first tick of the copy looks at all places and stations
// and works them out afresh.
ContextImpl::ContextImpl(const ContextImpl& from, bool logEnabled)
    : logEnabled_(logEnabled),
      stat_(from.stat_),
      time_(from.time_),
      coins_(from.coins_),
      likes_(from.likes_),
      smiles_(from.smiles_),
      placeLayout(from.placeLayout),
      entityBehaviours(from.entityBehaviours),
      entityIndex(from.entityIndex),
      hands_(from.hands_),
      zevState_(from.zevState_),
      zevPos_(from.zevPos_),
      zevIdleTime_(from.zevIdleTime_),
      waitForZevAvailable_(from.waitForZevAvailable_),
      guestsToSpawn_(from.guestsToSpawn_),
      spawnedGuests_(from.spawnedGuests_),
      lastGuestSpawnTime_(from.lastGuestSpawnTime_) {
    places_.reserve(from.places_.size());
    // Clone binds each place to the new context; a plain pointer copy would fail the check in
    // CheckedPlace. Keeping the order lets the copy share placeLayout.
    for (const PlacePtr& place : from.places_) places_.push_back(place->Clone(*this));
}

MutableContextPtr ContextImpl::CloneDeep(bool logEnabled) const {
    // The constructor is private, so no make_shared.
    return MutableContextPtr(new ContextImpl(*this, logEnabled));
}

// Order places, sleep capsules, station states and earnings are left out, so equal texts do not
// prove that two contexts are equal.
std::string ContextImpl::GetStateString() const {
    std::string roomTexts;
    for (const PlacePtr& place : places_) {
        if (!dynamic_cast<const Room*>(place.get())) continue;
        if (!roomTexts.empty()) roomTexts += ", ";
        roomTexts += place->GetStateString();
    }
    return fmt::format("time:{0}, bit:{1}, rooms:[{2}], hands:[{3}, {4}], pos:{5}, sg:{6}, gts:{7}", time_,
                       zevIdleTime_, roomTexts, HandText(hands_->left()), HandText(hands_->right()),
                       Platform::ToString(zevPos_), spawnedGuests_, guestsToSpawn_.size());
}

std::vector<PlacePtr> ContextImpl::checkinablePlaces() const {
    std::vector<PlacePtr> found;
    for (const PlacePtr& place : places_) {
        if (place->isCheckinable()) found.push_back(place);
    }
    return found;
}

std::vector<RoomPtr> ContextImpl::rooms() const {
    std::vector<RoomPtr> found;
    for (const PlacePtr& place : places_) {
        if (auto room = std::dynamic_pointer_cast<const Room>(place)) found.push_back(std::move(room));
    }
    return found;
}

// Finds the first entry whose id is not below the one asked for, then checks for an exact match.
// With ids 2 and 5, asking for 3 lands on 5 and throws.
std::size_t ContextImpl::IndexOf(int32_t placeId) const {
    const auto& byId = placeLayout->byId;
    auto found = std::lower_bound(byId.begin(), byId.end(), placeId,
                                  [](const auto& entry, int32_t id) { return entry.first < id; });
    if (found == byId.end() || found->first != placeId) throw GameError(fmt::format("No placeId: {0}", placeId));
    return found->second;
}

// The reference is to the slot in places_, so it shows the new place once the slot is overwritten.
// StorePlace does not test the binding, so a place of another context is reported here, at its
// next read.
const PlacePtr& ContextImpl::CheckedPlace(std::size_t index) const {
    const PlacePtr& place = places_[index];
    if (&place->ctx() != this) {
        throw GameError(fmt::format("Context is different for place {0} {1}", place->GetStateString(), place->id()));
    }
    return place;
}

// The kind is tested before the binding, so a place that fails both is reported as the wrong kind.
template <typename Kind>
std::shared_ptr<const Kind> ContextImpl::GetPlaceAs(int32_t placeId, const char* kindName) const {
    const std::size_t index = IndexOf(placeId);
    auto typed = std::dynamic_pointer_cast<const Kind>(places_[index]);
    if (!typed) throw GameError(fmt::format("PlaceId: {0} is not {1}", placeId, kindName));
    CheckedPlace(index);
    return typed;
}

PlacePtr ContextImpl::GetPlace(int32_t placeId) const { return CheckedPlace(IndexOf(placeId)); }

OrderPlacePtr ContextImpl::GetOrderPlace(int32_t placeId) const {
    return GetPlaceAs<OrderPlace>(placeId, "OrderPlace");
}

RoomPtr ContextImpl::GetRoom(int32_t placeId) const { return GetPlaceAs<Room>(placeId, "Room"); }

// The new place may check out or fail an order sooner than the remembered quiet time, hence the
// reset to 0. The null test comes first, so a failed update leaves the old place stored.
void ContextImpl::StorePlace(std::size_t index, PlacePtr place) {
    if (!place) throw Core::Utils::NullReferenceError(fmt::format("Updated place {0} is null", places_[index]->id()));
    places_[index] = std::move(place);
    placesQuietUntil_ = 0;
}

void ContextImpl::UpdatePlace(int32_t placeId, const std::function<PlacePtr(const PlacePtr&)>& updateFn) {
    const std::size_t index = IndexOf(placeId);
    StorePlace(index, updateFn(CheckedPlace(index)));
}

// The function receives a place already known to be an order place; the result may be any kind of
// place.
void ContextImpl::UpdateOrderPlace(int32_t placeId, const std::function<PlacePtr(const OrderPlacePtr&)>& updateFn) {
    StorePlace(IndexOf(placeId), updateFn(GetOrderPlace(placeId)));
}

void ContextImpl::UpdateRoom(int32_t roomId, const std::function<PlacePtr(const RoomPtr&)>& updateFn) {
    StorePlace(IndexOf(roomId), updateFn(GetRoom(roomId)));
}

// An id beyond the table and an id whose slot holds -1 fail in the same way.
std::size_t ContextImpl::EntityIndex(EntityId entityId) const {
    const auto slot = static_cast<std::size_t>(entityId);
    if (slot >= entityIndex.size() || entityIndex[slot] < 0) {
        throw Core::Utils::KeyNotFoundError(fmt::format("No state of entity {0} in context", ToString(entityId)));
    }
    return static_cast<std::size_t>(entityIndex[slot]);
}

const EntityStatePtr& ContextImpl::GetEntityState(EntityId entityId) const {
    return entityBehaviours[EntityIndex(entityId)].second;
}

// The result waits in a local until it is known not to be null, so a failed update keeps the old
// state. The reference stays valid during the call because entityBehaviours grows only in the
// constructor.
void ContextImpl::UpdateEntity(EntityId entityId,
                               const std::function<EntityStatePtr(const EntityStatePtr&)>& updateFn) {
    EntityStatePtr& state = entityBehaviours[EntityIndex(entityId)].second;
    EntityStatePtr updated = updateFn(state);
    if (!updated) throw Core::Utils::NullReferenceError("Updated state of " + ToString(entityId) + " is null");
    state = std::move(updated);
    entitiesQuietUntil_ = 0;
}

void ContextImpl::UpdateHands(const std::function<HandsPtr(const HandsPtr&)>& updateFn) {
    HandsPtr updated = updateFn(hands_);
    if (!updated) throw Core::Utils::NullReferenceError("Updated hands are null");
    hands_ = std::move(updated);
}

int32_t ContextImpl::ZevRunTime(Platform::Vector3 to) const { return stat_->timings().ZevRunTime(zevPos_, to); }

// Both times are measured from where Zev is now, so the answer may change once zevPos is set.
std::pair<Platform::Vector3, int32_t> ContextImpl::ZevRunToDeliveryPosAndTime(int32_t placeId) const {
    const auto [first, second] = stat_->GetPlaceDeliveryPos(placeId);
    const int32_t firstTime = ZevRunTime(first);
    const int32_t secondTime = ZevRunTime(second);
    // A tie takes the second point.
    if (firstTime < secondTime) return {first, firstTime};
    return {second, secondTime};
}

// Stricter than the test in log(), which goes by logEnabled_ alone.
bool ContextImpl::logging() const { return logEnabled_ && Platform::IsLogHeard(); }

void ContextImpl::log(std::string_view message) const {
    if (!logEnabled_) return;
    ContextLog().info(fmt::format("t:{0} | {1}", time_, message));
}

// The queues are replaced before their sizes are compared with the static counts, so after an
// exception the new list is already in place.
void ContextImpl::InitGuestsToSpawn(const InitialGuestLists<GuestPtr>& toSpawn) {
    guestsToSpawn_.assign(toSpawn.guests.begin(), toSpawn.guests.end());
    if (static_cast<int32_t>(guestsToSpawn_.size()) != stat_->maxGuests()) {
        throw InvalidOperationError("guestsToSpawn.Length != maxGuests");
    }
    sideGuestsToSpawn_.assign(toSpawn.sideGuests.begin(), toSpawn.sideGuests.end());
    if (static_cast<int32_t>(sideGuestsToSpawn_.size()) != stat_->sideGuests()) {
        throw InvalidOperationError("sideGuestsToSpawn.Length != sideGuests");
    }
}

void ContextImpl::NextTick() {
    // The clock moves first, so all the rules below work with the new time.
    ++time_;

    // If the states report 40 and 55, the quiet time is 40: ticks up to 39 skip the stations and
    // tick 40 looks again. With no state that changes with ticks it stays at the maximum until
    // UpdateEntity resets it.
    if (time_ >= entitiesQuietUntil_) {
        int32_t quietUntil = std::numeric_limits<int32_t>::max();
        for (auto& entry : entityBehaviours) {
            if (!entry.second->ChangesWithTicks()) continue;
            EntityStatePtr updated = entry.second->NextTickUpdate(*this);
            entry.second = std::move(updated);
            quietUntil = std::min(quietUntil, entry.second->SameUntil(*this));
        }
        entitiesQuietUntil_ = quietUntil;
    }

    // Tested after the stations, so a place stored during their update is looked at in this same
    // tick. Zev's counters must advance even when the places are skipped.
    if (time_ < placesQuietUntil_) {
        AdvanceZev();
        return;
    }
    bool changed = false;
    int32_t quietUntil = std::numeric_limits<int32_t>::max();
    for (std::size_t index : placeLayout->tickOrder) {
        const PlacePtr& current = CheckedPlace(index);
        const auto checkOutTime = current->isCheckinable() ? current->checkOutTime() : std::nullopt;
        const bool guestOrder = current->isGuestOrder();
        // The 0 only fills the gap when there is no order; both later uses test guestOrder first.
        const int32_t failTime = guestOrder ? current->order()->timer().failTime : 0;
        // The end tick itself counts: a stay with check-out time 50 ends on the tick that brings
        // the clock to 50.
        const bool leaves = checkOutTime && time_ >= *checkOutTime;
        const bool fails = guestOrder && time_ >= failTime;
        if (!leaves && !fails) {
            // The earliest coming event over all places sets the quiet time: a check-out at 80 and
            // an order failing at 65 give 65.
            if (checkOutTime) quietUntil = std::min(quietUntil, *checkOutTime);
            if (guestOrder) quietUntil = std::min(quietUntil, failTime);
            continue;
        }
        changed = true;

        // Both rules look at the place as it was read.
        const PlacePtr place = current;
        if (leaves) {
            places_[index] = place->WithDirty();
            if (logEnabled_) log(fmt::format("CheckOut room: {0}", place->id()));
        }
        if (fails) {
            // No coins, likes or smiles for a failed order.
            places_[index] = place->WithOccupiedAfterOrder();
            if (logEnabled_) log(fmt::format("Order failed in place: {0}", place->id()));
        }
    }
    // The times of a place changed in this pass were not counted, so after a change the next tick
    // has to look again.
    placesQuietUntil_ = changed ? 0 : quietUntil;
    AdvanceZev();
}

// Idle time is counted before the busy spell runs down, so the tick that ends a spell is not an
// idle one. After a busy time of 2, the first tick leaves 1, the second makes Zev idle and the
// third adds to zevIdleTime_, a running total that is not reset between spells.
void ContextImpl::AdvanceZev() {
    if (zevState_ == ZevState::idle) ++zevIdleTime_;
    if (waitForZevAvailable_ >= 1) {
        --waitForZevAvailable_;
        if (waitForZevAvailable_ == 0) zevState_ = ZevState::idle;
    }
}

// Does the work of count calls to NextTick but runs through quiet stretches cheaply. A count of
// zero or less does nothing.
void ContextImpl::NextTicks(int32_t count) {
    while (count > 0) {
        // Ticks before both the places and the stations may change only move Zev's.
        const int64_t next = int64_t(time_) + 1;
        // At time 10 with count 10, places quiet until 20 and stations until 15, next is 11 and
        // quiet is min(20, 15, 21) - 11 = 4. Ticks 11 to 14 are cheap, and tick 15 goes through
        // NextTick. The 64-bit sum keeps next + count from overflowing.
        const auto quiet = int32_t(std::min<int64_t>({placesQuietUntil_, entitiesQuietUntil_, next + count}) - next);
        if (quiet <= 0) {
            NextTick();
            --count;
            continue;
        }
        for (int32_t i = 0; i < quiet; ++i) {
            ++time_;
            AdvanceZev();
        }
        count -= quiet;
    }
}

// AdvanceZev ends a spell only by counting down from at least 1, so a busy time of 0 would leave
// Zev busy until another call.
void ContextImpl::SetZevBusy(ZevState zevState, int32_t zevBusyTime) {
    if (zevState == ZevState::idle) throw Core::Utils::ArgumentError("Cannot set idle state");
    if (zevBusyTime <= 0) {
        throw Core::Utils::ArgumentError(fmt::format("zevBusyTime must be > 0, got: {0}", zevBusyTime));
    }
    zevState_ = zevState;
    waitForZevAvailable_ = zevBusyTime;
}

// Each call moves one guest from the queue to the count, so spawnedGuests_ plus the queue length
// stays the same. An empty queue throws before anything changes.
GuestPtr ContextImpl::SpawnGuestSomewhere() {
    if (guestsToSpawn_.empty()) throw InvalidOperationError("No more guests to spawn");
    lastGuestSpawnTime_ = time_;
    ++spawnedGuests_;
    GuestPtr guest = std::move(guestsToSpawn_.front());
    guestsToSpawn_.pop_front();
    return guest;
}

// Leaves spawnedGuests_ and lastGuestSpawnTime_ alone, as these follow the main queue only. In a
// deep copy the side queue starts empty, so this throws there until InitGuestsToSpawn fills it.
GuestPtr ContextImpl::SpawnSpecialGuestSomewhere() {
    if (sideGuestsToSpawn_.empty()) throw InvalidOperationError("No more side guests to spawn");
    GuestPtr guest = std::move(sideGuestsToSpawn_.front());
    sideGuestsToSpawn_.pop_front();
    return guest;
}

}  // namespace Model::Director
