#pragma once
// The changing state of a planned level at one tick: the clock, what was
// earned, every place and station state, Zev, and the guests still to come.
// Places, station states, guests and hands are immutable values, so a deep copy
// makes new containers only; each place is bound to the context that holds it.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/EntityId.h"
#include "level/planning/model/ZevState.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/InitialGuestLists.h"

namespace Model::Director {

class ContextImpl final : public MutableContext {
public:
    // Every place clean, every station in its initial state, two free hands, Zev
    // idle at his start point, no guests queued; logging on.
    explicit ContextImpl(std::shared_ptr<const ContextStatic> stat, bool logEnabled = true);
    ContextImpl(const ContextImpl&) = delete;
    ContextImpl& operator=(const ContextImpl&) = delete;

    const ContextStatic& stat() const override { return *stat_; }
    int32_t time() const override { return time_; }
    std::string GetStateString() const override;
    int32_t coins() const override { return coins_; }
    int32_t likes() const override { return likes_; }
    int32_t smiles() const override { return smiles_; }
    const std::vector<PlacePtr>& places() const override { return places_; }
    std::vector<PlacePtr> checkinablePlaces() const override;
    std::vector<RoomPtr> rooms() const override;
    // Each fails with "No placeId: {0}", "PlaceId: {0} is not {1}" or, for a
    // place stored from another context, "Context is different for place {0} {1}".
    PlacePtr GetPlace(int32_t placeId) const override;
    OrderPlacePtr GetOrderPlace(int32_t placeId) const override;
    RoomPtr GetRoom(int32_t placeId) const override;
    using Context::GetEntityState;
    const EntityStatePtr& GetEntityState(EntityId entityId) const override;
    const HandsPtr& hands() const override { return hands_; }
    ZevState zevState() const override { return zevState_; }
    Platform::Vector3 zevPos() const override { return zevPos_; }
    int32_t zevIdleTime() const override { return zevIdleTime_; }
    int32_t ZevRunTime(Platform::Vector3 to) const override;
    std::pair<Platform::Vector3, int32_t> ZevRunToDeliveryPosAndTime(int32_t placeId) const override;
    int32_t waitForZevAvailable() const override { return waitForZevAvailable_; }
    const std::deque<GuestPtr>& guestsToSpawn() const override { return guestsToSpawn_; }
    const std::deque<GuestPtr>& sideGuestsToSpawn() const override { return sideGuestsToSpawn_; }
    int32_t spawnedGuests() const override { return spawnedGuests_; }
    std::optional<int32_t> lastGuestSpawnTime() const override { return lastGuestSpawnTime_; }

    void log(std::string_view message) const override;
    bool logging() const override;
    bool logEnabled() const { return logEnabled_; }
    void InitGuestsToSpawn(const InitialGuestLists<GuestPtr>& toSpawn) override;
    // Stations first, in the order they were added (none while every state stays as
    // it is), then places in the static context's place order: a stay that has ended
    // leaves the place dirty, an order past its fail tick fails; then Zev's idle and
    // busy ticks.
    void NextTick() override;
    void NextTicks(int32_t count) override;
    // The side guests still to spawn are not copied.
    MutableContextPtr CloneDeep(bool logEnabled) const override;
    void AddCoins(int32_t value) override { coins_ += value; }
    void AddLike() override { ++likes_; }
    void AddSmile() override { ++smiles_; }
    void UpdatePlace(int32_t placeId, const std::function<PlacePtr(const PlacePtr&)>& updateFn) override;
    void UpdateOrderPlace(int32_t placeId, const std::function<PlacePtr(const OrderPlacePtr&)>& updateFn) override;
    void UpdateRoom(int32_t roomId, const std::function<PlacePtr(const RoomPtr&)>& updateFn) override;
    void UpdateEntity(EntityId entityId,
                      const std::function<EntityStatePtr(const EntityStatePtr&)>& updateFn) override;
    const EntityStates& entityBehaviourDict() const override { return entityBehaviours; }
    void UpdateHands(const std::function<HandsPtr(const HandsPtr&)>& updateFn) override;
    // Busy for exactly zevBusyTime ticks; a new call replaces the state and the
    // ticks left.
    void SetZevBusy(ZevState zevState, int32_t zevBusyTime) override;
    using MutableContext::zevPos;
    void zevPos(Platform::Vector3 value) override { zevPos_ = value; }
    GuestPtr SpawnGuestSomewhere() override;
    GuestPtr SpawnSpecialGuestSomewhere() override;

private:
    // Where each place sits in `places_`; fixed for the static context, so
    // copies share it.
    struct PlaceLayout {
        std::vector<std::pair<int32_t, std::size_t>> byId;  // sorted by id
        std::vector<std::size_t> tickOrder;                 // the static context's place order
    };
    static constexpr std::size_t entityIdCount = Core::Utils::NamesOf<EntityId>().size();

    ContextImpl(const ContextImpl& from, bool logEnabled);

    std::size_t IndexOf(int32_t placeId) const;
    const PlacePtr& CheckedPlace(std::size_t index) const;
    template <typename Kind>
    std::shared_ptr<const Kind> GetPlaceAs(int32_t placeId, const char* kindName) const;
    void StorePlace(std::size_t index, PlacePtr place);
    // Zev's part of a tick: idle time counted, a busy spell running out.
    void AdvanceZev();
    std::size_t EntityIndex(EntityId entityId) const;

    bool logEnabled_;
    std::shared_ptr<const ContextStatic> stat_;
    int32_t time_ = 0;
    int32_t coins_ = 0;
    int32_t likes_ = 0;
    int32_t smiles_ = 0;
    std::shared_ptr<const PlaceLayout> placeLayout;
    std::vector<PlacePtr> places_;
    // Before this time no place leaves or fails an order: a tick then need not look at
    // them. Worked out by a tick that looked and changed nothing; 0 after any change.
    int32_t placesQuietUntil_ = 0;
    EntityStates entityBehaviours;
    // Before this time a tick leaves every station's state as it is (each state's
    // SameUntil); 0 after a state is replaced from outside.
    int32_t entitiesQuietUntil_ = 0;
    std::array<int8_t, entityIdCount> entityIndex{};  // -1: the level has no such station
    HandsPtr hands_;
    ZevState zevState_;
    Platform::Vector3 zevPos_;
    int32_t zevIdleTime_ = 0;
    int32_t waitForZevAvailable_ = 0;
    std::deque<GuestPtr> guestsToSpawn_;
    std::deque<GuestPtr> sideGuestsToSpawn_;
    int32_t spawnedGuests_ = 0;
    std::optional<int32_t> lastGuestSpawnTime_;
};

}  // namespace Model::Director
