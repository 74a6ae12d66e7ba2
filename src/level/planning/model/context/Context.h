#pragma once
// The read-only view of a planned level at one tick.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/EntityId.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "platform/math/Vector.h"

namespace Model::Director {

class Context {
public:
    virtual ~Context() = default;

    virtual const ContextStatic& stat() const = 0;
    virtual int32_t time() const = 0;
    virtual std::string GetStateString() const = 0;
    virtual int32_t coins() const = 0;
    virtual int32_t likes() const = 0;
    virtual int32_t smiles() const = 0;
    // In the order the places were added.
    virtual const std::vector<PlacePtr>& places() const = 0;
    virtual std::vector<PlacePtr> checkinablePlaces() const = 0;
    virtual std::vector<RoomPtr> rooms() const = 0;
    virtual PlacePtr GetPlace(int32_t placeId) const = 0;
    virtual OrderPlacePtr GetOrderPlace(int32_t placeId) const = 0;
    virtual RoomPtr GetRoom(int32_t placeId) const = 0;
    virtual const EntityStatePtr& GetEntityState(EntityId entityId) const = 0;

    // The station's state as the given kind of state; another kind is an
    // invalid-cast error. (An implementation that overrides the untyped form
    // brings this one back with `using Context::GetEntityState;`.)
    template <typename T>
    std::shared_ptr<const T> GetEntityState(EntityId entityId) const {
        const EntityStatePtr& state = GetEntityState(entityId);
        auto typed = std::dynamic_pointer_cast<const T>(state);
        if (!typed) {
            throw Core::Utils::InvalidCastError("The state of " + ToString(entityId) + " is no " +
                                                Core::Utils::ShortTypeName<T>());
        }
        return typed;
    }

    virtual const HandsPtr& hands() const = 0;
    virtual ZevState zevState() const = 0;
    virtual Platform::Vector3 zevPos() const = 0;
    virtual int32_t zevIdleTime() const = 0;
    virtual int32_t ZevRunTime(Platform::Vector3 to) const = 0;
    // The nearer of the place's two delivery points and the run time to it.
    virtual std::pair<Platform::Vector3, int32_t> ZevRunToDeliveryPosAndTime(int32_t placeId) const = 0;
    virtual int32_t waitForZevAvailable() const = 0;
    virtual const std::deque<GuestPtr>& guestsToSpawn() const = 0;
    virtual const std::deque<GuestPtr>& sideGuestsToSpawn() const = 0;
    virtual int32_t spawnedGuests() const = 0;
    virtual std::optional<int32_t> lastGuestSpawnTime() const = 0;
};

}  // namespace Model::Director
