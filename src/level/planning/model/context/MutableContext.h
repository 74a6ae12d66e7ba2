#pragma once
// The changing side of a planned level's context.

#include <cstdint>
#include <functional>
#include <string_view>

#include "level/planning/model/context/Context.h"

namespace Model::Director {

class MutableContext : public Context {
public:
    virtual void log(std::string_view message) const = 0;
    // Whether a line given to log is heard, so one that takes work to make is worth it.
    virtual bool logging() const = 0;
    virtual void InitGuestsToSpawn(const InitialGuestLists<GuestPtr>& toSpawn) = 0;
    virtual void NextTick() = 0;
    virtual void NextTicks(int32_t count) = 0;
    // An independent copy of the whole state.
    virtual MutableContextPtr CloneDeep(bool logEnabled) const = 0;
    virtual void AddCoins(int32_t value) = 0;
    virtual void AddLike() = 0;
    virtual void AddSmile() = 0;
    virtual void UpdatePlace(int32_t placeId, const std::function<PlacePtr(const PlacePtr&)>& updateFn) = 0;
    virtual void UpdateOrderPlace(int32_t placeId,
                                  const std::function<PlacePtr(const OrderPlacePtr&)>& updateFn) = 0;
    virtual void UpdateRoom(int32_t roomId, const std::function<PlacePtr(const RoomPtr&)>& updateFn) = 0;
    virtual void UpdateEntity(EntityId entityId,
                              const std::function<EntityStatePtr(const EntityStatePtr&)>& updateFn) = 0;
    virtual const EntityStates& entityBehaviourDict() const = 0;
    virtual void UpdateHands(const std::function<HandsPtr(const HandsPtr&)>& updateFn) = 0;
    virtual void SetZevBusy(ZevState zevState, int32_t zevBusyTime) = 0;
    using Context::zevPos;
    virtual void zevPos(Platform::Vector3 value) = 0;
    virtual GuestPtr SpawnGuestSomewhere() = 0;
    virtual GuestPtr SpawnSpecialGuestSomewhere() = 0;
};

}  // namespace Model::Director
