#pragma once
// The controller of one guest of a running level: its plan, its per-guest data,
// its current state (every call from outside goes to the state) and its view. The
// tick driver creates it on its plan's tick, spawns it and ticks it until the
// guest hands its view to a wandering guest on its way out.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/model/guests/GuestTimer.h"
#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "level/runtime/game/LevelGuest.h"
#include "level/runtime/guests/GuestOrderFailContext.h"
#include "level/runtime/guests/GuestState.h"
#include "level/runtime/guests/GuestValet.h"
#include "platform/async/Task.h"
#include "platform/scene/Object.h"
#include "scene/characters/GuestObj.h"
#include "services/achievements/AchievementTriggerContext.h"

namespace Model::AchievementsModel {
enum class AchievementTriggerId : int32_t;
}

namespace Model::Game {
class Game;
class GuestQueue;
class WanderingGuestCtl;
}  // namespace Model::Game

namespace Model::Game::Guest {

class GuestMoveScenario;

enum class GuestLeaveMode : int32_t { common = 0, onFootOnly = 1 };

using World::Hotel::Characters::GuestMoveMood;
using World::Hotel::Characters::GuestObj;
using World::Hotel::Characters::GuestPath;

// What a guest keeps for the whole level.
struct GuestMain {
    std::optional<Model::Director::Upgrades::UpgradeId> desiredRoomUpgradeId;
    std::optional<Model::Director::ItemId> orderItemId;
    std::optional<int32_t> placeId;
    int32_t nextOrderIdx = 0;
    bool hasFailedOrders = false;
    int32_t leaveTime = 0;
    std::optional<Model::Director::GuestTimer> timer;
    Model::Director::GuestTimerState lastTimerState = Model::Director::GuestTimerState::green;
    std::optional<int32_t> nextActionTime;
    bool giveSmile = false;
};

class GuestCtl final : public LevelGuest, public Platform::Object, public std::enable_shared_from_this<GuestCtl> {
public:
    using GuestPlanPtr = Model::Director::Scenario::GuestPlanPtr;

    // Starts in the spawning state.
    GuestCtl(Game& game, GuestPlanPtr plan);
    ~GuestCtl() override;

    Game& game;
    GuestMain main;
    GuestValet valet{*this};
    Platform::Ref<GuestObj> obj;

    // --- LevelGuest
    const GuestPlanPtr& plan() const override { return plan_; }
    bool CanSpawn() const override;
    void Spawn() override;
    bool ExecuteTick() override;
    bool isLeavingOrPlanFinishedState() const override { return state_->isLeavingOrPlanFinishedState(); }
    void ApplySecondChance() override;
    void ConfettiAction() override;
    void DestroyAndMakeWanderingGuest() override;
    bool Is(const Platform::Ref<GuestCtl>& controller) const override { return controller.Get() == this; }

    int32_t id() const { return plan_->id; }
    std::optional<int32_t> placeId() const { return main.placeId; }
    std::optional<Model::Director::ItemId> orderItemId() const { return main.orderItemId; }
    std::optional<Model::Director::Upgrades::UpgradeId> desiredRoomUpgradeId() const { return main.desiredRoomUpgradeId; }
    const std::optional<Model::Director::GuestTimer>& timer() const { return main.timer; }
    bool giveSmile() const { return main.giveSmile; }
    std::optional<Model::Director::ItemId> luggageItem() const;
    const GuestState* state() const { return state_.get(); }
    bool isGameState() const { return state_->isGameState(); }
    bool isQueueState() const { return state_->isQueueState(); }
    bool hasVisibleTimer() const { return state_->hasVisibleTimer(); }
    bool IsSleepCapsuleGuest() const;
    bool HasSpecialOrder(Model::Director::Scenario::GuestSpecialOrder order) const;
    Platform::Vector3 position() const;

    // --- Forwarded to the state
    void CheckOut(bool giveLike, int32_t coins, bool giveSmile);
    void CompleteOrder(bool giveLike, int32_t coins);
    void ActivateInQueue();
    void SimpleTimerIncreaseTime(float delta);
    void ValetParkingCarAccepted(bool giveLike, int32_t coins);
    void AnimateGuestAfterTimerState();
    GuestQueue& GetGuestQueueOrFail();

    // --- State switches
    // Fails with "Cannot switch state from {0} to {1}, guestId:{2}" when the new
    // state does not accept the current one.
    void SetState(GuestStatePtr newState);
    void CheckInToPlace(int32_t roomId, bool giveLike, bool giveThanks, int32_t coins);
    void WaitForNextOrder(int32_t cooldown);
    void WaitForNextOrderAfterOccupied();
    void WaitForNextOrderAfterOrder();
    void SleepInRoom();
    void SleepInCapsule();
    void MoveToCheckOut();
    void WaitForCheckOut();

    // --- Shared routines
    const Model::Director::GuestTimer& SetTimer(Model::Director::GuestTimerDurations durations);
    const Model::Director::GuestTimer& SetTimer(int32_t startTime, Model::Director::GuestTimerDurations durations);
    void ClearTimers();
    // The timer read with the level's fixed state, if any.
    std::optional<Model::Director::GuestTimerState> TimerStateNow() const;
    // The tick at which a waiting state with a timer fails, unless the level has a
    // fixed timer state.
    bool TimerFailedNow() const;
    void UpdateTimerStateWaitAnim();
    void SetTimerStateWaitAnim(bool setWaitAnim);
    void UpdateGiveSmile();
    bool HasNextOrder() const;
    bool Arrived() const;
    void MoveTo(GuestPath path);
    void MoveToQueue(GuestQueue& queue, std::optional<GuestMoveMood> mood);
    // The walk's arrival is the scenario's.
    void MoveByScenario(GuestMoveScenario& scenario, GuestPath path);
    // How a side guest leaves its seat; none for the others and for a side guest
    // still on its way to the seat (they walk straight out).
    std::shared_ptr<GuestMoveScenario> LeaveScenario() const;
    void MoveInQueue(Platform::Vector3 position, World::Core::Direction2D dirAfterMove,
                     World::Hotel::Characters::GuestPose poseAfterMove);
    void SubscribeGuestQueueTailUpdateEvent();
    void UnSubscribeGuestQueueTailUpdateEvent();
    void FailedOrderLogic(GuestOrderFailContext failContext);
    // Started, not awaited, by the waiting states.
    Platform::Task<void> FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode leaveMode, GuestOrderFailContext failContext);
    Platform::Task<void> PlayHappyAndLeaveHotel(bool giveLike, int32_t coins, bool giveSmile, bool ignoreSpecialOrder);
    void LeaveHotel(GuestMoveMood mood, bool ignoreSpecialOrder, std::optional<GuestOrderFailContext> failContext);
    std::shared_ptr<WanderingGuestCtl> PrepareWanderingGuest();
    void FinishWanderingGuest();

    // --- Indicators from the view's anchors (a bubble's, or the order point)
    void MaybeLikeFlyIndicator(Platform::Transform& anchor, bool giveLike);
    void MaybeCoinsFlyIndicator(Platform::Transform& anchor, int32_t coins);
    void MaybeSmileFlyIndicator(Platform::Transform& anchor, bool giveSmile);
    // In the colour the hotel gives the room kind.
    void MaybeThankYouFlyIndicator(Platform::Transform& anchor,
                                   std::optional<Model::Director::Upgrades::UpgradeId> roomUpgradeId, bool giveThanks);
    void MaybeRoomColorMatchedFlyIndicator(bool matched);
    void MaybeFoodServedFlyIndicator(bool foodServed);

    // Fires the achievement trigger with the facts the caller filled in, and the
    // guest's special order.
    void FireAchievementTrigger(Model::AchievementsModel::AchievementTriggerId triggerId,
                                Model::AchievementsModel::AchievementTriggerContext context) const;

    void SetGuestAsLoseReason();
    void SetSpeaksAnim();
    void SimpleTimerSetActive(bool active);
    void SetCarWasParkedInGarage() { valet.carWasParkedInGarage = true; }

    // --- Admin panel and tutorial
    // Unless a timer shows: straight to the check-out, with a smile and no fail.
    void AdmCheckoutWithSmile();
    // Unless a timer shows: happily to the taxi stand, or to the photo area.
    void AdmGotoTaxiStand();
    void AdmGotoPhotoArea();
    void AdmMaybeSetZevOrderItemId(Model::Director::ItemId itemId);
    // The guest is in the place at once: it waits for its next order, or sleeps.
    void TutorialOccupyRoom(int32_t placeId);
    void Log(const std::string& message) const;

private:
    GuestPlanPtr plan_;
    GuestStatePtr state_;
    std::optional<uint64_t> tailSubscription;
    Platform::Task<void> ConfettiRoutine();
};

using GuestCtlPtr = std::shared_ptr<GuestCtl>;

}  // namespace Model::Game::Guest
