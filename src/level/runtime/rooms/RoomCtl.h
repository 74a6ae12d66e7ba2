/*
 * Holds what the level's rules ask about a room and passes the visible changes on to the RoomObj
 * it refers to. The stay in state_ and the luggage in luggageState_ are separate values that
 * advance on their own, except that Reset and SetDirty bring the luggage back to none.
 */
#pragma once
// The live state of a hotel room: free, booked, occupied, ordering, dirty, being
// cleaned, and the luggage its guest left at the rack.

#include "foundation/core/EnumNames.h"
#include "level/planning/actions/RoomState.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "scene/rooms/RoomObj.h"

namespace Model::Game {
class Game;
}

namespace Model::Game::Rooms {

// Each step is meant to be entered from the one before it, while Reset and SetDirty return to none
// from any of them.
enum class RoomLuggageState : int32_t { none = 0, vacant = 1, delivered = 2, finished = 3 };

inline constexpr auto roomLuggageStateNames = Core::Utils::MakeEnumNames<RoomLuggageState>({
    {RoomLuggageState::none, "none"},
    {RoomLuggageState::vacant, "vacant"},
    {RoomLuggageState::delivered, "delivered"},
    {RoomLuggageState::finished, "finished"},
});

// The argument serves only to pick the overload by type. Standing in the enum's own namespace, the
// function can be found by argument-dependent lookup from generic code.
constexpr const auto& EnumNamesOf(RoomLuggageState) { return roomLuggageStateNames; }

class RoomCtl final : public CheckinableCtl {
public:
    using RoomState = Model::Director::RoomState;

    // Sends nothing to the view; Reset is what puts the fields and the scene object into the
    // starting state together.
    RoomCtl(Game& game, int32_t id, World::Hotel::Rooms::RoomObj& view) : game(game), id_(id), obj(view) {}

    int32_t id() const override { return id_; }
    RoomState state() const { return state_; }
    // Clean also means free: reserving or occupying the room replaces this value, so a tidy but
    // booked room answers false.
    bool isClean() const override { return state_ == RoomState::clean; }
    bool isReserved() const override { return state_ == RoomState::reserved; }
    bool isOccupied() const override { return state_ == RoomState::occupied; }
    bool isGuestOrder() const override { return state_ == RoomState::guestOrder; }
    bool isDirty() const override { return state_ == RoomState::dirty; }
    bool isCleaning() const override { return state_ == RoomState::cleaning; }
    // True for one step only: at none there is nothing to bring, and from delivered on it has been
    // brought.
    bool canDeliverLuggage() const override { return luggageState_ == RoomLuggageState::vacant; }
    bool isLuggageDelivered() const { return luggageState_ == RoomLuggageState::delivered; }
    RoomLuggageState luggageState() const { return luggageState_; }
    Guest::GuestCtl* guest() const override { return guest_; }
    Model::Director::Upgrades::UpgradeId upgradeId() const override { return obj->upgradeId; }
    std::optional<World::Core::Direction2D> guestDirInside() const override { return obj->guestDirInside; }
    World::Hotel::Rooms::CheckinableLook& look() const override { return obj->look; }

    void Reset() override;
    bool CanCheckinGuest(const LevelGuest& guest) const override;
    void CheckInMode(bool enabled) override;
    void SetReserved(Guest::GuestCtl* guest) override;
    // Leaves guest_ as SetReserved stored it, so a room has to be reserved first for guest() to
    // name its occupant.
    void SetOccupied() override { state_ = RoomState::occupied; }
    void CloseDoor(bool checkingIn) override;
    void SetGuestOrder();
    void SetDirty() override;
    void SetClean(bool playCleanAnim, bool cleanByBooster) override;
    void SetCleaning() override { state_ = RoomState::cleaning; }
    void SetSleep(bool value) override { obj->SetSleep(value); }
    void PlayAttentionCircleAnim() override { obj->PlayAttentionCircleAnim(); }
    void MaybePlayCleanedFlyIndicator() override;

    // A luggage step out of order is logged and carried out all the same.
    void SetLuggageVacant(Model::Director::ItemId itemId);
    void SetLuggageDelivered();
    void SetLuggageFinished();

private:
    Game& game;
    int32_t id_;
    RoomState state_ = RoomState::clean;
    // Not owned. SetReserved stores it and SetDirty clears it, so it is null before the first
    // booking and after a guest has left.
    Guest::GuestCtl* guest_ = nullptr;
    Platform::Ref<World::Hotel::Rooms::RoomObj> obj;
    // Remembered so that SetClean can refresh the marks of a room that becomes free while the mode
    // is on.
    bool checkInMode = false;
    RoomLuggageState luggageState_ = RoomLuggageState::none;

    void ApplyHighlight();
};

}  // namespace Model::Game::Rooms
