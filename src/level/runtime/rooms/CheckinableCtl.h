#pragma once
// A place a guest checks into (a room or a sleep capsule): its state, its guest,
// and the look it gives its view.

#include <cstdint>
#include <optional>

#include "common/UpgradeId.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "scene/core/Direction2D.h"
#include "scene/rooms/CheckinableLook.h"

namespace Model::Game {
class LevelGuest;
}

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Rooms {

class CheckinableCtl : public Platform::Object {
public:
    virtual int32_t id() const = 0;
    virtual bool isClean() const = 0;
    virtual bool isReserved() const = 0;
    virtual bool isOccupied() const = 0;
    virtual bool isGuestOrder() const = 0;
    virtual bool isDirty() const = 0;
    virtual bool isCleaning() const = 0;
    virtual bool canDeliverLuggage() const = 0;
    virtual Guest::GuestCtl* guest() const = 0;
    virtual Model::Director::Upgrades::UpgradeId upgradeId() const = 0;
    virtual std::optional<World::Core::Direction2D> guestDirInside() const = 0;
    // What the place's view shows.
    virtual World::Hotel::Rooms::CheckinableLook& look() const = 0;
    virtual void Reset() = 0;
    // Whether this kind of place takes the guest; the state is not looked at.
    virtual bool CanCheckinGuest(const LevelGuest& guest) const = 0;
    virtual void CheckInMode(bool enabled) = 0;
    virtual void SetReserved(Guest::GuestCtl* guest) = 0;
    virtual void SetOccupied() = 0;
    virtual void CloseDoor(bool checkingIn) = 0;
    virtual void SetDirty() = 0;
    virtual void SetClean(bool playCleanAnim, bool cleanByBooster) = 0;
    virtual void SetCleaning() = 0;
    virtual void SetSleep(bool value) = 0;
    virtual void PlayAttentionCircleAnim() = 0;
    virtual void MaybePlayCleanedFlyIndicator() = 0;
};

}  // namespace Model::Game::Rooms
