#include "level/runtime/guests/GuestCtl.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/WanderingGuestCtl.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/TaxiStates.h"
#include "level/runtime/guests/states/PhotoAreaStates.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Guest {

using namespace Model::GameEvents::Events;
using Model::Director::GuestTimerState;
using Model::Director::Scenario::GuestSpecialOrder;
template <class E>
using Channel = Model::GameEvents::GameEvents<E>;

GuestCtl::GuestCtl(Game& level, GuestPlanPtr plan) : game(level), plan_(std::move(plan)) {
    main.giveSmile = game.levelMeta && game.levelMeta->smilesEnabled();
    if (plan_->roomColor && game.hotel) {
        const auto kinds = game.hotel->CheckinableUpgradeIds();
        if (*plan_->roomColor >= 0 && *plan_->roomColor < static_cast<int32_t>(kinds.size()))
            main.desiredRoomUpgradeId = kinds[static_cast<size_t>(*plan_->roomColor)];
    }
    SetState(std::make_shared<SpawningState>(*this));
}

GuestCtl::~GuestCtl() { UnSubscribeGuestQueueTailUpdateEvent(); }

bool GuestCtl::CanSpawn() const { return state_->CanSpawn(); }
void GuestCtl::Spawn() { GuestStatePtr s = state_; s->Spawn(); }
bool GuestCtl::ExecuteTick() { GuestStatePtr s = state_; return s->ExecuteTick(); }
void GuestCtl::CheckOut(bool giveLike, int32_t coins, bool smile) { GuestStatePtr s = state_; s->CheckOut(giveLike, coins, smile); }
void GuestCtl::CompleteOrder(bool giveLike, int32_t coins) { GuestStatePtr s = state_; s->CompleteOrder(giveLike, coins); }
void GuestCtl::ActivateInQueue() { GuestStatePtr s = state_; s->ActivateInQueue(); }
void GuestCtl::SimpleTimerIncreaseTime(float delta) { GuestStatePtr s = state_; s->SimpleTimerIncreaseTime(delta); }
void GuestCtl::ValetParkingCarAccepted(bool giveLike, int32_t coins) {
    GuestStatePtr s = state_;
    s->ValetParkingCarAccepted(giveLike, coins);
}
void GuestCtl::AnimateGuestAfterTimerState() { GuestStatePtr s = state_; s->AnimateGuestAfterTimerState(); }
GuestQueue& GuestCtl::GetGuestQueueOrFail() { return state_->GetGuestQueueOrFail(); }

bool GuestCtl::IsSleepCapsuleGuest() const { return HasSpecialOrder(GuestSpecialOrder::sleepCapsule); }
bool GuestCtl::HasSpecialOrder(GuestSpecialOrder order) const { return plan_->specialOrder == order; }
std::optional<Model::Director::ItemId> GuestCtl::luggageItem() const {
    return obj ? obj->luggageItem() : std::nullopt;
}
Platform::Vector3 GuestCtl::position() const { return obj ? obj->position() : Platform::Vector3{}; }

void GuestCtl::SetState(GuestStatePtr newState) {
    if (!newState->CanTransitFrom(state_.get())) {
        throw Core::Utils::InvalidOperationError(fmt::format("Cannot switch state from {0} to {1}, guestId:{2}",
                                                             state_ ? state_->name() : "null", newState->name(), id()));
    }
    const GuestStatePtr keep = state_;  // the old state may be running this call
    state_ = std::move(newState);
    GuestStatePtr current = state_;
    current->Start();
}

void GuestCtl::CheckInToPlace(int32_t roomId, bool giveLike, bool giveThanks, int32_t coins) {
    SetState(std::make_shared<CheckingInState>(*this, roomId, giveLike, giveThanks, coins));
}
void GuestCtl::WaitForNextOrder(int32_t cooldown) { SetState(std::make_shared<OccupiedState>(*this, cooldown)); }
void GuestCtl::WaitForNextOrderAfterOccupied() { WaitForNextOrder(game.cs->timings().cooldownAfterOccupied()); }
void GuestCtl::WaitForNextOrderAfterOrder() { WaitForNextOrder(game.cs->timings().cooldownAfterOrder()); }
void GuestCtl::SleepInRoom() { SetState(std::make_shared<SleepingState>(*this)); }
void GuestCtl::SleepInCapsule() { SetState(std::make_shared<SleepInCapsuleState>(*this)); }
void GuestCtl::MoveToCheckOut() { SetState(std::make_shared<CheckingOutState>(*this)); }
void GuestCtl::WaitForCheckOut() { SetState(std::make_shared<ReceptionCheckOutState>(*this)); }

const Model::Director::GuestTimer& GuestCtl::SetTimer(Model::Director::GuestTimerDurations durations) {
    return SetTimer(game.ticks(), durations);
}

const Model::Director::GuestTimer& GuestCtl::SetTimer(int32_t startTime, Model::Director::GuestTimerDurations durations) {
    main.timer = Model::Director::GuestTimer(startTime, durations);
    return *main.timer;
}

void GuestCtl::ClearTimers() {
    main.timer.reset();
    main.nextActionTime.reset();
}

std::optional<GuestTimerState> GuestCtl::TimerStateNow() const {
    if (!main.timer) return std::nullopt;
    return main.timer->GetState(game.ticks());
}

bool GuestCtl::TimerFailedNow() const {
    return !game.guests.infiniteState && main.timer && game.ticks() >= main.timer->failTime;
}

void GuestCtl::UpdateTimerStateWaitAnim() {
    if (!main.timer) return;
    const auto& fixed = game.guests.infiniteState;
    int32_t at = game.ticks();
    if (fixed) {
        at = *fixed == GuestTimerState::green ? main.timer->startTime
             : *fixed == GuestTimerState::yellow ? main.timer->yellowTime
                                                 : main.timer->redTime;
    }
    const auto state = main.timer->GetState(at);
    if (!state || *state == main.lastTimerState) return;
    main.lastTimerState = *state;
    if (obj) obj->SetWait(fixed.value_or(main.lastTimerState));
}

void GuestCtl::SetTimerStateWaitAnim(bool setWaitAnim) {
    if (obj) obj->Show(true);
    main.lastTimerState = GuestTimerState::green;
    if (setWaitAnim && obj) obj->SetWait(game.guests.infiniteState.value_or(GuestTimerState::green));
}

void GuestCtl::UpdateGiveSmile() {
    const auto state = TimerStateNow();
    if (state == GuestTimerState::green) return;
    if (game.guests.infiniteState == GuestTimerState::green) return;
    main.giveSmile = false;
}

bool GuestCtl::HasNextOrder() const { return main.nextOrderIdx < static_cast<int32_t>(plan_->orders->size()); }

bool GuestCtl::Arrived() const { return main.nextActionTime && game.ticks() >= *main.nextActionTime; }

void GuestCtl::MoveTo(GuestPath path) {
    if (!state_->isGameState()) {
        game.LogError("Cannot move wandering guest in GuestCtl");
        return;
    }
    const Model::Director::Timings& timings = game.cs->timings();
    std::vector<Platform::Vector3> points{position()};
    points.insert(points.end(), path.path.begin(), path.path.end());
    const int32_t ticks = valet.inTheCar ? timings.GuestDriveTime(points) : timings.GuestWalkTime(points);
    main.nextActionTime = game.ticks() + ticks;
    if (obj) obj->SetPath(std::move(path), true);
}

void GuestCtl::MoveToQueue(GuestQueue& queue, std::optional<GuestMoveMood> mood) {
    const GuestQueue::Place tail = queue.tailPos();
    GuestPath path(tail.position, mood);
    path.dirAfterMove = tail.dir;
    path.poseAfterMove = tail.pose;
    MoveTo(std::move(path));
}

void GuestCtl::MoveByScenario(GuestMoveScenario& scenario, GuestPath path) {
    if (obj) main.nextActionTime = scenario.PlayWithGame(game, *obj, std::move(path));
}

std::shared_ptr<GuestMoveScenario> GuestCtl::LeaveScenario() const {
    if (!HasSpecialOrder(GuestSpecialOrder::sideGuest) || Guest::Is<MoveToHangoutPlaceState>(state_.get())) return nullptr;
    const SideGuestInfo info = SideGuestInfo::ForHotel(game.hotel ? game.hotel->id() : 0);
    return info.leavePlaceScenarioProvider ? info.leavePlaceScenarioProvider() : nullptr;
}

void GuestCtl::MoveInQueue(Platform::Vector3 position, World::Core::Direction2D dirAfterMove,
                           World::Hotel::Characters::GuestPose poseAfterMove) {
    if (!state_->isQueueState()) return;
    const auto timerState = TimerStateNow();
    GuestPath path(position, timerState == GuestTimerState::red ? GuestMoveMood::angry : GuestMoveMood::neutral);
    path.waitStateAfterMove = timerState;
    path.dirAfterMove = dirAfterMove;
    path.poseAfterMove = poseAfterMove;
    // A guest waiting in line keeps its wait: its arrival is not a tick of its state.
    const std::optional<int32_t> keep = main.nextActionTime;
    MoveTo(std::move(path));
    main.nextActionTime = keep;
}

void GuestCtl::SubscribeGuestQueueTailUpdateEvent() {
    if (tailSubscription) return;
    tailSubscription = Channel<GuestQueueTailUpdateEvent>::Add([this](const GuestQueueTailUpdateEvent& ev) {
        GuestStatePtr s = state_;
        s->OnGuestQueueTailUpdateEvent(ev);
    });
}

void GuestCtl::UnSubscribeGuestQueueTailUpdateEvent() {
    if (tailSubscription) Channel<GuestQueueTailUpdateEvent>::Remove(*tailSubscription);
    tailSubscription.reset();
}

void GuestCtl::FailedOrderLogic(GuestOrderFailContext failContext) {
    main.giveSmile = false;
    main.hasFailedOrders = true;
    if (failContext == GuestOrderFailContext::checkIn) {
        Channel<GuestFailedToCheckInEvent>::Fire(GuestFailedToCheckInEvent(this));
    } else if (failContext == GuestOrderFailContext::valet) {
        Channel<GuestValetFailedEvent>::Fire(GuestValetFailedEvent());
        Channel<GuestFailedToCheckInEvent>::Fire(GuestFailedToCheckInEvent(this));
    }
    Channel<GuestFailedToOrderingEvent>::Fire(GuestFailedToOrderingEvent(failContext, this));
}

Platform::Task<void> GuestCtl::FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode leaveMode, GuestOrderFailContext failContext) {
    const std::shared_ptr<GuestCtl> self = shared_from_this();
    FailedOrderLogic(failContext);
    GuestQueue& queue = GetGuestQueueOrFail();
    queue.RemoveAction(this);
    Core::Managers::Audio::Sounds::PlayRequestFailed();
    SetState(std::make_shared<PreLeaveHotelState>(*this, false, 0, false, &queue));
    if (obj) co_await obj->PlayWaitGrey();
    if (!isGameState()) co_return;
    queue.RemovePhysical(this);
    if (leaveMode == GuestLeaveMode::onFootOnly) SetState(std::make_shared<LeavingHotelState>(*this, GuestMoveMood::angry, false));
    else LeaveHotel(GuestMoveMood::angry, false, failContext);
}

Platform::Task<void> GuestCtl::PlayHappyAndLeaveHotel(bool giveLike, int32_t coins, bool smile, bool ignoreSpecialOrder) {
    const std::shared_ptr<GuestCtl> self = shared_from_this();
    GuestQueue& queue = GetGuestQueueOrFail();
    queue.RemoveAction(this);
    SetState(std::make_shared<PreLeaveHotelState>(*this, giveLike, coins, smile, &queue));
    if (obj) co_await obj->PlayHappy();
    if (!isGameState()) co_return;
    queue.RemovePhysical(this);
    LeaveHotel(GuestMoveMood::happy, ignoreSpecialOrder, std::nullopt);
}

// A taxi or valet guest takes its way also after a fail; a photo guest that failed
// leaves without its photo.
void GuestCtl::LeaveHotel(GuestMoveMood mood, bool ignoreSpecialOrder, std::optional<GuestOrderFailContext> failContext) {
    if (!ignoreSpecialOrder && HasSpecialOrder(GuestSpecialOrder::taxi)) {
        SetState(std::make_shared<GoingToTaxiStandState>(*this, mood));
        return;
    }
    if (!ignoreSpecialOrder && !failContext && HasSpecialOrder(GuestSpecialOrder::photo)) {
        SetState(std::make_shared<GoingToPhotoAreaState>(*this, mood));
        return;
    }
    const bool byCar = !ignoreSpecialOrder && HasSpecialOrder(GuestSpecialOrder::valetParking);
    SetState(std::make_shared<LeavingHotelState>(*this, mood, byCar));
}

std::shared_ptr<WanderingGuestCtl> GuestCtl::PrepareWanderingGuest() {
    if (obj) {
        obj->ClearZevOrder();
        obj->ClearZidudiOrder();
        obj->DestroySimpleTimerIfAny();
    }
    UnSubscribeGuestQueueTailUpdateEvent();
    main.timer.reset();
    main.nextActionTime.reset();
    auto wanderer = std::make_shared<WanderingGuestCtl>(game.hotel.Get(), obj.Get(), valet.car.Get(),
                                                        game.cs->timings().guestCarSpeed());
    game.guests.wanderers.push_back(wanderer);
    return wanderer;
}

void GuestCtl::FinishWanderingGuest() { SetState(std::make_shared<WanderingState>(*this)); }

void GuestCtl::DestroyAndMakeWanderingGuest() {
    if (!state_->isGameState()) return;
    const std::shared_ptr<WanderingGuestCtl> wanderer = PrepareWanderingGuest();
    wanderer->LeaveHotel(*this, GuestMoveMood::neutral, valet.car != nullptr);
    FinishWanderingGuest();
}

void GuestCtl::ApplySecondChance() {
    if (obj) obj->SetLoseReasonHighlightElementActive(false);
}

void GuestCtl::ConfettiAction() { ConfettiRoutine().Forget(Platform::CancelReport::ignore); }

Platform::Task<void> GuestCtl::ConfettiRoutine() {
    if (!state_->hasVisibleTimer() || !main.timer) co_return;
    const std::shared_ptr<GuestCtl> self = shared_from_this();
    const GuestState* remembered = state_.get();
    main.timer = main.timer->GetResetTimer(game.ticks());
    if (obj) {
        if (obj->hasZevOrder()) obj->ResetZevTimer(*main.timer);
        if (obj->hasZidudiOrder()) obj->ResetZidudiTimer(*main.timer);
        co_await obj->PlayHappy();
    }
    if (isGameState() && state_.get() == remembered) AnimateGuestAfterTimerState();
}

void GuestCtl::MaybeLikeFlyIndicator(Platform::Transform& anchor, bool giveLike) {
    game.indicators.MaybeLikeFlyIndicator(&anchor, giveLike);
}
void GuestCtl::MaybeCoinsFlyIndicator(Platform::Transform& anchor, int32_t coins) {
    game.indicators.MaybeCoinsFlyIndicator(&anchor, coins);
}
void GuestCtl::MaybeSmileFlyIndicator(Platform::Transform& anchor, bool smile) {
    game.indicators.MaybeSmileFlyIndicator(&anchor, smile);
}
void GuestCtl::MaybeThankYouFlyIndicator(Platform::Transform& anchor,
                                         std::optional<Model::Director::Upgrades::UpgradeId> roomUpgradeId,
                                         bool giveThanks) {
    const Platform::Color colour =
        game.hotel ? game.hotel->GetThankYouIndicatorColor(roomUpgradeId) : Platform::Color::white();
    game.indicators.MaybeThankYouFlyIndicator(&anchor, colour, giveThanks);
}
void GuestCtl::MaybeRoomColorMatchedFlyIndicator(bool matched) {
    game.indicators.MaybeRoomColorMatchedFlyIndicator(&obj->transform(), matched);
}
void GuestCtl::MaybeFoodServedFlyIndicator(bool foodServed) {
    game.indicators.MaybeFoodServedFlyIndicator(&obj->transform(), foodServed);
}

void GuestCtl::FireAchievementTrigger(Model::AchievementsModel::AchievementTriggerId triggerId,
                                      Model::AchievementsModel::AchievementTriggerContext context) const {
    if (plan_->specialOrder) context.guestSpecialOrder = static_cast<int32_t>(*plan_->specialOrder);
    Model::GameEvents::Events::AchievementTriggerEvent::Fire(
        triggerId, std::make_shared<const Model::AchievementsModel::AchievementTriggerContext>(std::move(context)));
}

void GuestCtl::SetGuestAsLoseReason() {
    if (obj) obj->SetLoseReasonHighlightElementActive(true);
}
void GuestCtl::SetSpeaksAnim() {
    if (obj) obj->SetSpeaks();
}
void GuestCtl::SimpleTimerSetActive(bool active) {
    if (obj) obj->SimpleTimerSetActive(active);
}
void GuestCtl::Log(const std::string& message) const { game.Log(message); }

void GuestCtl::AdmCheckoutWithSmile() {
    if (state_->hasVisibleTimer()) return;
    SetState(std::make_shared<OccupiedState>(*this, 0));
    main.giveSmile = true;
    main.hasFailedOrders = false;
    if (!main.placeId) main.placeId = 0;
    MoveToCheckOut();
}

void GuestCtl::AdmGotoTaxiStand() {
    if (state_->hasVisibleTimer()) return;
    if (!main.placeId) main.placeId = 0;
    SetState(std::make_shared<GoingToTaxiStandState>(*this, GuestMoveMood::happy));
}

void GuestCtl::AdmGotoPhotoArea() {
    if (state_->hasVisibleTimer()) return;
    if (!main.placeId) main.placeId = 0;
    SetState(std::make_shared<GoingToPhotoAreaState>(*this, GuestMoveMood::happy));
}

void GuestCtl::AdmMaybeSetZevOrderItemId(Model::Director::ItemId itemId) {
    if (obj) obj->MaybeSetZevOrderItemId(itemId);
}

void GuestCtl::TutorialOccupyRoom(int32_t placeId) {
    main.placeId = placeId;
    if (obj) {
        obj->Show(false);
        obj->ResetState();
        obj->transform().SetPosition(game.cs->GetPlaceGuestPos(placeId));
    }
    if (HasNextOrder()) WaitForNextOrderAfterOccupied();
    else SleepInRoom();
}

// --- The state base

bool GuestState::CanSpawn() { Fail("CanSpawn"); }
void GuestState::Spawn() { Fail("Spawn"); }
void GuestState::CheckOut(bool, int32_t, bool) { Fail("CheckOut"); }
void GuestState::CompleteOrder(bool, int32_t) { Fail("CompleteOrder"); }
void GuestState::ActivateInQueue() { Fail("ActivateInQueue"); }
void GuestState::SimpleTimerIncreaseTime(float) { Fail("SimpleTimerIncreaseTime"); }
void GuestState::ValetParkingCarAccepted(bool, int32_t) { Fail("ValetParkingCarAccepted"); }

GuestQueue& GuestState::GetGuestQueueOrFail() {
    throw Core::Utils::InvalidOperationError(fmt::format("Cannot return queue for state: {0}", name()));
}

void GuestState::AnimateGuestAfterTimerState() {
    if (guest.isGameState()) guest.SetTimerStateWaitAnim(true);
}

void GuestState::OnGuestQueueTailUpdateEvent(const GuestQueueTailUpdateEvent& ev) {
    if (!guest.obj) {
        guest.UnSubscribeGuestQueueTailUpdateEvent();
        return;
    }
    const auto type = moveToQueueType();
    if (!type || !ev.queue->HasOrderType(*type)) return;
    guest.MoveToQueue(*ev.queue, std::nullopt);
}

void GuestState::Fail(const char* operation) const {
    throw Core::Utils::GameError(fmt::format("Invalid GuestState in {0}.{1}", name(), operation));
}

}  // namespace Model::Game::Guest
