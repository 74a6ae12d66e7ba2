/*
 * Sends a guest from check-in to the luggage rack, has it leave its bag there, and later lets it
 * ask for that bag in its room. The first state walks, then starts one coroutine that registers
 * the bag with the rack and the room, waits out the drop time and switches to the walk to the
 * room. The second state places the bag as an order and, once it is completed, moves the guest on
 * to its next order or to sleep. Both coroutines hold the guest by shared pointer, because the
 * state that started them may be replaced while they wait.
 */
#include "level/runtime/guests/states/LuggageStates.h"

#include <fmt/format.h>

#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/stations/LuggageRackCtl.h"
#include "scene/audio/Sounds.h"

namespace Model::Game::Guest {

using Model::GameEvents::Events::TutorialTriggerEvent;

namespace {
// Gives null for a guest without a place id, so callers test the result before using the room.
Rooms::RoomCtl* RoomOf(GuestCtl& guest) { return guest.placeId() ? guest.game.FindRoom(*guest.placeId()) : nullptr; }

// A hotel without a luggage upgrade pays 0 coins for the bag.
int32_t BagCoins(const GuestCtl& guest) {
    const auto& upgrade = guest.game.cs->entityInfo().luggageUpgradeId;
    return upgrade ? guest.game.cs->GetCoinsForUpgrade(*upgrade) : 0;
}
}  // namespace

// --- GoingToLuggageRackCheckInState

bool GoingToLuggageRackCheckInState::CanTransitFrom(const GuestState* prev) const { return Is<CheckingInState>(prev); }

void GoingToLuggageRackCheckInState::Start() {
    const auto& rackId = guest.game.cs->entityInfo().luggageRackEntityId;
    // Failing here lets DropBag dereference the same optional id later without a test of its own.
    if (!rackId) throw Core::Utils::InvalidOperationError("The hotel has no luggage rack");
    guest.MoveTo(World::Hotel::Characters::GuestPath(guest.game.cs->GetEntity(*rackId)->pos(), mood));
}

bool GoingToLuggageRackCheckInState::ExecuteTick() {
    // ExecuteTick keeps being called while the bag is dropped. The flag is set before the
    // coroutine starts, so the arrival tick starts DropBag once and later ticks return at this
    // test.
    if (inDroppingBagState || !guest.Arrived()) return true;
    inDroppingBagState = true;
    DropBag().Forget(Platform::CancelReport::ignore);
    return true;
}

Platform::Task<void> GoingToLuggageRackCheckInState::DropBag() {
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    Game& game = self->game;
    // Copied to a local because the mood belongs to the state, which may not outlive the wait
    // below.
    const World::Hotel::Characters::GuestMoveMood walkMood = mood;
    if (self->obj) self->obj->PlayDropLuggage();
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestLeftLuggage);
    // A guest without a bag in its look still leaves the bag its plan counts on.
    const Model::Director::ItemId bag = self->luggageItem().value_or(Model::Director::ItemId::guestBagGeneric);
    if (auto* rack = dynamic_cast<Entities::LuggageRackCtl*>(
            game.FindEntity(*game.cs->entityInfo().luggageRackEntityId))) {
        // Skipped when the entity is not found or is not a luggage rack; the cast gives null in
        // both cases and the guest still walks on.
        rack->AddBag(self.get(), bag);
    }
    if (Rooms::RoomCtl* room = RoomOf(*self)) room->SetLuggageVacant(bag);
    co_await GameExtensions::WaitForTicksTask(game, game.cs->timings().dropLuggage());
    // This state may be gone by now (the level ended): only the guest is read.
    if (self->isGameState()) self->SetState(std::make_shared<GoingToRoomOrCapsuleState>(*self, walkMood));
}

// --- WaitForLuggageState

bool WaitForLuggageState::CanTransitFrom(const GuestState* prev) const { return Is<OccupiedState>(prev); }

// Clears the old timers and sets no new one, so this order cannot run out of time.
void WaitForLuggageState::Start() {
    guest.ClearTimers();
    // Uses the same fallback as DropBag, so a guest without a luggage item asks for the generic
    // bag it left.
    guest.main.orderItemId = guest.luggageItem().value_or(Model::Director::ItemId::guestBagGeneric);
    guest.Log(fmt::format("Guest {0} wants luggage", guest.id()));
    Rooms::RoomCtl* room = RoomOf(guest);
    if (room) room->SetGuestOrder();
    AnimateGuestAfterTimerState();
    // Advanced before the possible completion below, so the luggage already counts as placed when
    // CompleteOrder asks HasNextOrder.
    ++guest.main.nextOrderIdx;
    // The bag may reach the room before the guest asks for it. The order then completes within
    // Start, with no like and no guestMadeOrder trigger; without a luggage upgrade the achievement
    // facts hold 0 coins and 0 likes. Start must return at once, since CompleteOrder has switched
    // the state.
    if (room && room->isLuggageDelivered()) {
        CompleteOrder(false, BagCoins(guest));
        return;
    }
    if (guest.obj) guest.obj->SetWaitForLuggage(guest.giveSmile());
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestMadeOrder);
}

void WaitForLuggageState::CompleteOrder(bool giveLike, int32_t coins) {
    Core::Managers::Audio::Sounds::PlayRequestDone();
    // Copied out because the order id is reset below, while the achievement facts still need the
    // bag.
    const Model::Director::ItemId bag = *guest.orderItemId();
    TakeBag(bag).Forget(Platform::CancelReport::ignore);
    guest.main.orderItemId.reset();
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestReceiveOrder);
    guest.MaybeCoinsFlyIndicator(guest.obj->orderPointPos(), coins);
    GuestCtl& owner = guest;  // this state ends with the next switch
    if (owner.HasNextOrder()) owner.WaitForNextOrderAfterOrder();
    else owner.SleepInRoom();
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.itemId = bag;
    facts.earnedCoins = coins;
    facts.likesCount = giveLike ? 1 : 0;
    // Fired after the switch, so it uses only the owner reference and locals, not members of this
    // state.
    owner.FireAchievementTrigger(LevelTriggerIds::guestReceivedOrder, facts);
}

Platform::Task<void> WaitForLuggageState::TakeBag(Model::Director::ItemId itemId) {
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    Platform::Ref<World::Hotel::Characters::GuestObj> view = self->obj;
    Platform::Ref<Game> level(&self->game);
    Rooms::RoomCtl* room = RoomOf(*self);
    if (room) {
        room->SetLuggageFinished();
        room->SetOccupied();
    }
    if (!view) co_return;
    co_await view->PlayTake(itemId);
    // The level may have ended or the view may have gone during the animation, so both are tested
    // again before the room or the view is touched.
    if (!level || level->isGameOver() || !view) co_return;
    // The room may have another guest by now, whose door must be left alone.
    if (room && room->guest() == self.get()) room->CloseDoor(false);
    // A guest that meanwhile ordered again or left stays in sight.
    if (Is<OccupiedState>(self->state()) || Is<SleepingState>(self->state())) view->Show(false);
}

}  // namespace Model::Game::Guest
