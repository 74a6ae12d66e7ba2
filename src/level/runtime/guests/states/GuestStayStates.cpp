/*
 * Runs a guest's stay from its spawn through check-in, orders and sleep up to the check-out. Each
 * state prepares timers, view and place in Start, waits in ExecuteTick and replaces itself through
 * the guest controller, which holds the data that outlives a state. Rooms and sleep capsules hold
 * the guest by the same place id, and orders are taken from the plan one by one by nextOrderIdx.
 * Short scenes run as coroutines beside the states, so they must check after each wait whether the
 * guest, its view and its state are still what they were.
 */
#include "level/runtime/guests/states/GuestStayStates.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/FireplaceStates.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/ValetStates.h"
#include "level/runtime/guests/states/LuggageStates.h"
#include "level/runtime/guests/states/SouvenirStates.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelTutorialSwitches.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"
#include "platform/scene/GameObject.h"
#include "scene/audio/Sounds.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/hotels/HotelObj.h"
#include "scene/tutorial/HighlightElementId.h"

namespace Model::Game::Guest {

using namespace Model::GameEvents::Events;
using Core::Managers::Audio::Sounds;
using Model::Director::GuestTimerState;
using Model::Director::QueueOrderType;
using Model::Director::Scenario::GuestSpecialOrder;
using World::Hotel::Characters::GuestMoveMood;
using Trigger = TutorialTriggerEvent;

namespace {

GuestQueue& CheckInQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(QueueOrderType::checkIn); }

// A look by the guest's need, from the level's provider (every common look without
// one); a side guest has its hotel's look.
std::string PickLook(GuestCtl& guest) {
    if (guest.HasSpecialOrder(GuestSpecialOrder::sideGuest)) {
        const SideGuestInfo info = SideGuestInfo::ForHotel(guest.game.hotel ? guest.game.hotel->id() : 0);
        // A side guest in a hotel without its own look goes on to the common choice below.
        if (info.skinProvider) return info.skinProvider();
    }
    GuestSkinFeature feature = GuestSkinFeature::common;
    // The capsule is asked first, so a guest with both a capsule and a luggage order gets the
    // capsule look.
    if (guest.HasSpecialOrder(GuestSpecialOrder::sleepCapsule)) feature = GuestSkinFeature::canUseSleepCapsule;
    else if (guest.HasSpecialOrder(GuestSpecialOrder::luggage)) feature = GuestSkinFeature::hasLuggage;
    auto& provider = guest.game.guests.skinProvider;
    // Made on first need and stored in GameGuests, so that all later guests draw their looks from
    // the same provider.
    if (!provider) provider = std::make_shared<GuestSkinProvider>(GuestPrefs::prefsByFeature());
    return provider->GetNextPref(feature);
}

World::Hotel::Characters::GuestObj* SpawnView(GuestCtl& guest, Platform::Vector3 position) {
    const std::string path = PickLook(guest);
    Platform::Transform* parent = nullptr;
    if (auto* hotel = guest.game.hotel.Get()) parent = hotel->charContainer ? hotel->charContainer.Get() : &hotel->transform();
    Platform::GameObject& object = World::Hotel::Characters::CharacterTemplates::Instantiate(path, parent);
    object.transform().SetPosition(position);
    // The name is the path after its first slash: "guests/anna" for guest 7 gives "anna id:7".
    // Without a slash find returns npos, npos + 1 wraps to 0, and the whole path is used.
    object.SetName(fmt::format("{0} id:{1}", path.substr(path.find('/') + 1), guest.id()));
    auto* view = object.GetComponent<World::Hotel::Characters::GuestObj>();
    if (!view) throw Core::Utils::InvalidOperationError("The guest template " + path + " has no GuestObj");
    view->templatePath = path;
    return view;
}

Rooms::CheckinableCtl* PlaceOf(GuestCtl& guest) {
    // Null both for a guest that has no place yet and for a place that cannot be checked into,
    // such as a side guest's seat; callers test for it.
    return guest.placeId() ? guest.game.FindCheckinable(*guest.placeId()) : nullptr;
}

}  // namespace

// --- SpawningState

// One car at a time drives to or stands at the valet point.
bool SpawningState::CanSpawn() {
    // Guests without a car never wait here. For the others the point counts as taken in three
    // cases: a guest stands at it, one is driving to it, or a valet guest is about to leave while
    // its car was never put into the garage and so still stands outside.
    if (!guest.HasSpecialOrder(GuestSpecialOrder::valetParking)) return true;
    Game& game = guest.game;
    const GuestQueue& valetQueue = game.guests.GetGuestQueue(QueueOrderType::rpParking);
    if (valetQueue.GetFirstGuest([](const GuestState& state) { return Is<AtValetPointState>(&state); })) return false;
    for (const auto& other : game.guests.all) {
        if (Is<DriveToValetPointState>(other->state())) return false;
        if (Is<PreLeaveHotelState>(other->state()) && other->HasSpecialOrder(GuestSpecialOrder::valetParking) &&
            !other->valet.carWasParkedInGarage)
            return false;
    }
    return true;
}

void SpawningState::Spawn() {
    Game& game = guest.game;
    const bool byCar = guest.HasSpecialOrder(GuestSpecialOrder::valetParking);
    Platform::Vector3 position = game.hotel && game.hotel->guestSpawnPoint ? game.hotel->guestSpawnPoint->position()
                                                                           : game.cs->guestSpawnPos();
    // A car guest starts at the first point of the car's spawn path instead of the guests' spawn
    // point. The path must not be empty, as at(0) throws then.
    if (byCar) position = game.cs->entityInfo().valetParkingPositions.carSpawnPath.at(0);
    guest.obj = SpawnView(guest, position);
    // The view may ask for the pause after the level is gone. Through the Ref the callback then
    // answers false instead of reading a dead level.
    Platform::Ref<Game> level(&game);
    guest.obj->Init([level] { return level && level->pause(); }, game.cs->timings().guestSpeed());
    guest.obj->InitGame(game, guest);
    guest.SubscribeGuestQueueTailUpdateEvent();
    // The view is fully set up before this choice, because the Start of each next state already
    // moves it. One route is taken, in the order car, frozen, side guest: a guest with both
    // valetParking and frozen drives in, and SetFrozen is not called here.
    if (byCar) {
        guest.SetState(std::make_shared<DriveToValetPointState>(guest, position));
    } else if (guest.HasSpecialOrder(GuestSpecialOrder::frozen)) {
        guest.obj->SetFrozen(true);
        // The first frozen guest is the one the fireplace lesson shows thawing.
        if (!View::Components::HighlightElementId::GetElementOnScreen(
                View::Components::HighlightElemId::hotelFirstFireplaceGuest))
            View::Components::HighlightElementId::Mark(guest.obj->gameObject(),
                                                       View::Components::HighlightElemId::hotelFirstFireplaceGuest);
        guest.SetState(std::make_shared<MoveToFireplaceState>(guest));
    } else if (guest.HasSpecialOrder(GuestSpecialOrder::sideGuest)) {
        // The special guest is the element its lesson points at.
        if (guest.obj) {
            auto* mark = guest.obj->gameObject().GetComponent<View::Components::HighlightElementId>();
            // A template may bring its own mark; a second component is not added then, only the id
            // is set.
            if (!mark) mark = guest.obj->gameObject().AddComponent<View::Components::HighlightElementId>();
            mark->SetId(View::Components::HighlightElemId::hotelSpecialGuest);
        }
        guest.SetState(std::make_shared<MoveToHangoutPlaceState>(guest));
    }
    else guest.SetState(std::make_shared<MoveToCheckInState>(guest));
    game.Log(fmt::format("Guest {0} spawned", guest.id()));
}

// --- MoveToCheckInState

std::optional<QueueOrderType> MoveToCheckInState::moveToQueueType() const { return QueueOrderType::checkIn; }

bool MoveToCheckInState::CanTransitFrom(const GuestState* prev) const {
    // The three ways to the reception: directly from the spawn, from the car at the valet point,
    // and thawed from the fireplace.
    return Is<SpawningState>(prev) || Is<AtValetPointState>(prev) || Is<JustThawedState>(prev);
}

void MoveToCheckInState::Start() { guest.MoveToQueue(CheckInQueue(guest), GuestMoveMood::neutral); }

bool MoveToCheckInState::ExecuteTick() {
    if (guest.Arrived()) guest.SetState(std::make_shared<ReceptionCheckInState>(guest));
    return true;
}

GuestQueue& MoveToCheckInState::GetGuestQueueOrFail() { return CheckInQueue(guest); }

// --- ReceptionCheckInState

bool ReceptionCheckInState::CanTransitFrom(const GuestState* prev) const { return Is<MoveToCheckInState>(prev); }

void ReceptionCheckInState::Start() {
    guest.ClearTimers();
    guest.Log(fmt::format("Guest {0} is waiting for checkIn", guest.id()));
    const bool first = CheckInQueue(guest).Enqueue(&guest);
    const auto& timer = guest.SetTimer(guest.game.cs->timings().reception());
    World::Hotel::Characters::ZidudiOrderIcon icon;
    // The icon keeps its default unless the guest wants a certain room upgrade; then the order
    // shows that upgrade.
    if (guest.desiredRoomUpgradeId()) icon = *guest.desiredRoomUpgradeId();
    guest.obj->CreateZidudiOrder(timer, icon, false, first);
    AnimateGuestAfterTimerState();
    Model::GameEvents::GameEvents<GuestWaitForCheckInEvent>::Fire(GuestWaitForCheckInEvent());
    Trigger::Fire(LevelTriggerIds::guestWaitForCheckIn);
    Sounds::PlayRequest();
}

bool ReceptionCheckInState::ExecuteTick() {
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    guest.FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode::common, GuestOrderFailContext::checkIn)
        .Forget(Platform::CancelReport::ignore);
    return true;
}

void ReceptionCheckInState::ActivateInQueue() { guest.obj->ActivateZidudiOrder(); }

GuestQueue& ReceptionCheckInState::GetGuestQueueOrFail() { return CheckInQueue(guest); }

// --- CheckingInState

bool CheckingInState::CanTransitFrom(const GuestState* prev) const { return Is<ReceptionCheckInState>(prev); }

// Runs through in one call and ends by setting the next state, so the guest never waits here. The
// indicators come before ClearZidudiOrder because they start at the order's positions.
void CheckingInState::Start() {
    guest.UpdateGiveSmile();
    guest.main.placeId = roomId;
    guest.MaybeLikeFlyIndicator(guest.obj->zidudiOrderLikePos(), giveLike);
    guest.MaybeCoinsFlyIndicator(guest.obj->zidudiOrderCoinsPos(), coins);
    if (Rooms::CheckinableCtl* place = guest.game.FindCheckinable(roomId))
        guest.MaybeThankYouFlyIndicator(guest.obj->zidudiOrderThankYouPos(), place->upgradeId(), giveThanks);
    guest.obj->ClearZidudiOrder();
    GuestQueue& queue = CheckInQueue(guest);
    // The guest gives up its entry in the queue's list and its physical place together, so those
    // behind can move up while it walks off.
    queue.RemoveAction(&guest);
    queue.RemovePhysical(&guest);
    Model::GameEvents::GameEvents<GuestCheckedInEvent>::Fire(GuestCheckedInEvent());
    Trigger::Fire(LevelTriggerIds::guestCheckingIn);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.hasHat = guest.obj->hasHat;
    guest.FireAchievementTrigger(LevelTriggerIds::guestCheckedIn, facts);
    Sounds::PlayRequestDone();
    // The timers have not been cleared in this state, so the reception timer can still tell how
    // the wait went. Green gives a happy walk, any other state a neutral one.
    const GuestMoveMood mood = guest.TimerStateNow() == GuestTimerState::green ? GuestMoveMood::happy : GuestMoveMood::neutral;
    // Luggage comes before the souvenir: a guest with both orders goes to the luggage rack first.
    // A guest with neither goes straight to its place.
    if (guest.HasSpecialOrder(GuestSpecialOrder::luggage)) {
        guest.SetState(std::make_shared<GoingToLuggageRackCheckInState>(guest, mood));
    } else if (guest.HasSpecialOrder(GuestSpecialOrder::souvenirCheckIn)) {
        guest.SetState(std::make_shared<GoingToSouvenirRackCheckInState>(guest, mood));
    } else {
        guest.SetState(std::make_shared<GoingToRoomOrCapsuleState>(guest, mood));
    }
}

// --- GoingToRoomOrCapsuleState

bool GoingToRoomOrCapsuleState::CanTransitFrom(const GuestState* prev) const {
    return Is<CheckingInState>(prev) || Is<AtSouvenirRackCheckInState>(prev) ||
           Is<AtSouvenirRackCheckInFailedState>(prev) || Is<GoingToLuggageRackCheckInState>(prev);
}

void GoingToRoomOrCapsuleState::Start() {
    World::Hotel::Characters::GuestPath path(guest.game.cs->GetPlaceGuestPos(*guest.placeId()), mood);
    // A place that is found also says which way the guest faces on arrival; otherwise the path
    // keeps its default.
    if (Rooms::CheckinableCtl* place = PlaceOf(guest)) path.dirAfterMove = place->guestDirInside();
    guest.MoveTo(std::move(path));
}

bool GoingToRoomOrCapsuleState::ExecuteTick() {
    if (!guest.Arrived()) return true;
    Rooms::CheckinableCtl* place = PlaceOf(guest);
    // The place becomes occupied on arrival, not at check-in, so during the walk it is not yet
    // shown as used.
    if (place) place->SetOccupied();
    guest.obj->transform().SetPosition(guest.game.cs->GetPlaceGuestPos(*guest.placeId()));
    // A capsule guest stays visible and goes to sleep at once. A room guest disappears behind its
    // door, then either waits for its first order or, with none planned, sleeps.
    if (guest.IsSleepCapsuleGuest()) {
        guest.SleepInCapsule();
    } else {
        guest.obj->Show(false);
        if (guest.HasNextOrder()) guest.WaitForNextOrderAfterOccupied();
        else guest.SleepInRoom();
    }
    Trigger::Fire(LevelTriggerIds::guestOccupyPlace);
    return true;
}

// --- OccupiedState

void OccupiedState::Start() {
    guest.ClearTimers();
    const bool has = guest.HasNextOrder();
    Rooms::RoomCtl* room = guest.placeId() ? guest.game.FindRoom(*guest.placeId()) : nullptr;
    // Luggage matters only in a room, both while it can still be brought and when it has already
    // been delivered. Places of other kinds leave this false.
    waitsForLuggage = room && (room->canDeliverLuggage() || room->isLuggageDelivered());
    const int32_t now = guest.game.ticks();
    // The next action comes after the cooldown, but no earlier than the planned order. With now
    // 100 and cooldown 20, an order planned for 150 gives 150, one for 110 gives 120, and no
    // further order gives 120. A guest waiting for luggage skips the delay and acts at 100.
    int32_t next = now + cooldown;
    if (has && waitsForLuggage) next = now;
    else if (has) next = std::max(next, (*guest.plan()->orders)[static_cast<size_t>(guest.main.nextOrderIdx)].time);
    guest.main.nextActionTime = next;
    if (guest.obj) guest.obj->ClearZevOrder();
    if (room) room->SetOccupied();
    else if (guest.placeId()) {
        // An order place takes the guest itself, since no check-in has told it who sits there.
        if (OrderPlaceCtl* place = guest.game.FindOrderPlace(*guest.placeId())) place->SetOccupied(&guest);
    }
}

bool OccupiedState::ExecuteTick() {
    // Start begins no walk; this test holds the guest until the time stored in nextActionTime.
    if (!guest.Arrived()) return true;
    if (guest.HasNextOrder()) {
        if (waitsForLuggage) guest.SetState(std::make_shared<WaitForLuggageState>(guest));
        else guest.SetState(std::make_shared<OrderingState>(guest));
    } else if (guest.HasSpecialOrder(GuestSpecialOrder::sideGuest)) {
        // A side guest that has run out of orders stays in its seat; every other guest goes to the
        // check-out.
        guest.SetState(std::make_shared<SideGuestNoMoreOrdersState>(guest));
    } else {
        guest.MoveToCheckOut();
    }
    return true;
}

void OccupiedState::PlayAngryInPlaceAnim() { AngryInPlace().Forget(Platform::CancelReport::ignore); }

Platform::Task<void> OccupiedState::AngryInPlace() {
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    Rooms::RoomCtl* room = guest.placeId() ? guest.game.FindRoom(*guest.placeId()) : nullptr;
    if (!room && guest.obj) guest.obj->PlayWaitGrey().Forget(Platform::CancelReport::ignore);
    // The scene takes half the cooldown after an order, 10 ticks for a cooldown of 20, so that it
    // is over before the guest's next action is due.
    co_await GameExtensions::WaitForTicksTask(self->game, self->game.cs->timings().cooldownAfterOrder() / 2);
    // This state may be gone by now: only the guest is read.
    if (!self->isGameState()) co_return;
    if (room) {
        // The room may have another guest after the wait, and that guest's door must not be
        // closed. The figure is hidden only if it is still in OccupiedState, as a guest that has
        // made a new order or is leaving has to be seen.
        if (room->guest() == self.get()) room->CloseDoor(false);
        if (self->obj && Is<OccupiedState>(self->state())) self->obj->Show(false);
    } else if (self->obj) {
        self->obj->PlayIdlePlace();
    }
}

// --- OrderingState

bool OrderingState::CanTransitFrom(const GuestState* prev) const { return Is<OccupiedState>(prev); }

void OrderingState::Start() {
    guest.ClearTimers();
    // OccupiedState comes here only when HasNextOrder is true, so the orders and the index are
    // valid. The index moves on further down, after the order has been read: order 0 is taken,
    // then the index is 1 and names the one OccupiedState looks at next.
    const auto& order = (*guest.plan()->orders)[static_cast<size_t>(guest.main.nextOrderIdx)];
    guest.main.orderItemId = order.itemId;
    guest.Log(fmt::format("Guest {0} wants {1}", guest.id(), Model::Director::ToString(order.itemId)));
    const auto& timer = guest.SetTimer(guest.game.cs->GetPlaceOrderTiming(*guest.placeId()));
    guest.obj->CreateZevOrder(timer, order.itemId);
    guest.SetTimerStateWaitAnim(false);
    AnimateGuestAfterTimerState();
    ++guest.main.nextOrderIdx;
    // Either a room or an order place is told about the order; the room is looked up first.
    if (Rooms::RoomCtl* room = guest.game.FindRoom(*guest.placeId())) room->SetGuestOrder();
    else if (OrderPlaceCtl* place = guest.game.FindOrderPlace(*guest.placeId())) place->SetGuestOrder();
    Sounds::PlayRequest();
    Trigger::Fire(LevelTriggerIds::guestMadeOrder);
}

// Replaces the usual waiting animation, which goes by the timer's state, with one that shows the
// guest asking.
void OrderingState::AnimateGuestAfterTimerState() { guest.obj->SetMakeAnOrder(guest.giveSmile()); }

bool OrderingState::ExecuteTick() {
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    // The failure is recorded while the order is still current; only then does the guest move on
    // to wait for its next order.
    guest.FailedOrderLogic(GuestOrderFailContext::commonOrder);
    guest.WaitForNextOrderAfterOrder();
    // The guest's new state plays it; this one is no longer current.
    auto* next = const_cast<GuestState*>(guest.state());
    next->PlayAngryInPlaceAnim();
    Sounds::PlayRequestFailed();
    return true;
}

void OrderingState::CompleteOrder(bool giveLike, int32_t coins) {
    Sounds::PlayRequestDone();
    guest.UpdateGiveSmile();
    // Asked before the state changes, because it decides how the taking scene ends: behind a
    // closed door or at an open place.
    const bool inRoom = guest.game.FindRoom(*guest.placeId()) != nullptr;
    TakeItem(*guest.orderItemId(), inRoom).Forget(Platform::CancelReport::ignore);
    guest.MaybeLikeFlyIndicator(guest.obj->zevOrderLikePos(), giveLike);
    guest.MaybeCoinsFlyIndicator(guest.obj->zevOrderCoinsPos(), coins);
    // The item is copied because the achievement facts below need it after the guest has moved on
    // from this order.
    const std::optional<Model::Director::ItemId> item = guest.orderItemId();
    GuestCtl& owner = guest;  // this state ends with the next line
    owner.WaitForNextOrderAfterOrder();
    Trigger::Fire(LevelTriggerIds::guestReceiveOrder);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.itemId = item;
    facts.earnedCoins = coins;
    facts.likesCount = giveLike ? 1 : 0;
    owner.FireAchievementTrigger(LevelTriggerIds::guestReceivedOrder, facts);
}

Platform::Task<void> OrderingState::TakeItem(Model::Director::ItemId itemId, bool inRoom) {
    // All that is needed after the wait is copied into locals first, because CompleteOrder ends
    // this state while the animation still plays.
    Platform::Ref<World::Hotel::Characters::GuestObj> view = guest.obj;
    Platform::Ref<Game> level(&guest.game);
    Rooms::RoomCtl* room = inRoom ? guest.game.FindRoom(*guest.placeId()) : nullptr;
    GuestCtl* owner = &guest;
    co_await view->PlayTake(itemId);
    // The level may be gone or over, or the view destroyed, by the end of the animation. The level
    // is tested first, since the guest pointer is good only as long as the level lives.
    if (!level || level->isGameOver() || !view) co_return;
    if (room) {
        if (room->guest() == owner) room->CloseDoor(false);
        // A guest that has already made its next order or is on its way out stays visible; hiding
        // it would take its order or its walk off the screen.
        if (Is<OccupiedState>(owner->state())) view->Show(false);
    } else {
        view->PlayIdlePlace();
    }
}

// --- SleepingState

bool SleepingState::CanTransitFrom(const GuestState* prev) const {
    return Is<GoingToRoomOrCapsuleState>(prev) || Is<MoveToCheckInState>(prev) || Is<WaitForLuggageState>(prev);
}

void SleepingState::Start() {
    guest.ClearTimers();
    // The sleep ends at a fixed tick: started at 300 with a sleep time of 50, the guest wakes at
    // 350. ExecuteTick then sends it to the check-out.
    guest.main.nextActionTime = guest.game.ticks() + guest.game.cs->timings().guestSleepTime();
    if (Rooms::CheckinableCtl* place = PlaceOf(guest)) place->SetSleep(true);
}

bool SleepingState::ExecuteTick() {
    if (guest.Arrived()) guest.MoveToCheckOut();
    return true;
}

// --- SleepInCapsuleState

bool SleepInCapsuleState::CanTransitFrom(const GuestState* prev) const {
    return Is<GoingToRoomOrCapsuleState>(prev) || Is<MoveToCheckInState>(prev);
}

void SleepInCapsuleState::Start() {
    auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(PlaceOf(guest));
    // Without power, or without a capsule, the guest lies down but does not sleep: it shows the
    // waiting pose and its timer exists but is not active.
    const bool power = capsule && capsule->hasPower();
    if (capsule) {
        capsule->SetSleep(power);
        capsule->SetGuestInCapsule(true);
    }
    guest.obj->SetSleepInCapsule(true, true);
    guest.obj->SetWaitInCapsule(!power);
    guest.ClearTimers();
    const Model::Director::Timings& timings = guest.game.cs->timings();
    std::optional<float> seconds;
    if (guest.game.main) seconds = guest.game.main->TutorialSwitches().timingsSleepInCapsule;
    // The tutorial may give the sleep time in seconds; otherwise the level's ticks are converted.
    // The timer is created paused and is set running on the next line only if there is power.
    guest.obj->CreatePausedSleepCapsuleTimer(seconds.value_or(timings.TicksToSeconds(timings.sleepInCapsule())));
    guest.SimpleTimerSetActive(power);
    Trigger::Fire(LevelTriggerIds::guestStartCapsuleSleep);
}

void SleepInCapsuleState::SimpleTimerIncreaseTime(float delta) {
    // This state stays current while the guest climbs out, so further calls can arrive. Without
    // the flag each of them would find the timer run out and start another ClimbOut.
    if (climbsOutOfTheCapsule) return;
    if (guest.obj->SimpleTimerIncreaseTime(delta)) return;
    climbsOutOfTheCapsule = true;
    ClimbOut().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> SleepInCapsuleState::ClimbOut() {
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    // The capsule is released before the wait, so it no longer counts the guest as inside while
    // the climb is still shown.
    if (auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(PlaceOf(guest))) {
        capsule->SetSleep(false);
        capsule->SetGuestInCapsule(false);
    }
    guest.ClearTimers();
    guest.obj->SetSleepInCapsule(false, false);
    co_await GameExtensions::WaitForTicksTask(self->game, self->game.cs->timings().climbsOutOfCapsule());
    // Something else may have taken the guest out of the game's states during the climb; it is not
    // sent to the check-out then.
    if (self->isGameState()) self->MoveToCheckOut();
}

}  // namespace Model::Game::Guest
