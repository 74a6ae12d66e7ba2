/*
 * Brings a guest by car to the valet point and has it wait on foot in the parking queue. The drive
 * ends on arrival, and the wait ends either in ValetParkingCarAccepted, which sends the guest to
 * check-in, or in a run-out timer, which makes it leave angry. Both states share the guest's
 * `valet` data, where the first one puts the car that the second one gets the guest out of.
 */
#include "level/runtime/guests/states/ValetStates.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Guest {

using Model::Director::QueueOrderType;
using World::Hotel::Characters::GuestMoveMood;
using World::Hotel::Characters::GuestPath;
using Trigger = Model::GameEvents::Events::TutorialTriggerEvent;

namespace {

GuestQueue& ValetQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(QueueOrderType::rpParking); }

// An empty path means the hotel has no valet parking and throws. The result refers to the hotel's
// own data and is not a copy.
const std::vector<Platform::Vector3>& CarSpawnPath(const GuestCtl& guest) {
    const auto& path = guest.game.cs->entityInfo().valetParkingPositions.carSpawnPath;
    if (path.empty()) throw Core::Utils::InvalidOperationError("The hotel has no valet parking");
    return path;
}

}  // namespace

// --- DriveToValetPointState

void DriveToValetPointState::Start() {
    // The car is stored first, since GetInTheCar is given no car of its own.
    guest.valet.car = &guest.game.hotel->SpawnCarWithDriver(spawnPos, fmt::format(" of guest id:{0}", guest.id()));
    guest.valet.GetInTheCar();
    guest.MoveTo(GuestPath(CarSpawnPath(guest), std::nullopt));
}

bool DriveToValetPointState::ExecuteTick() {
    if (guest.Arrived()) guest.SetState(std::make_shared<AtValetPointState>(guest));
    return true;
}

GuestQueue& DriveToValetPointState::GetGuestQueueOrFail() { return ValetQueue(guest); }

// --- AtValetPointState

std::optional<QueueOrderType> AtValetPointState::moveToQueueType() const { return QueueOrderType::rpParking; }

bool AtValetPointState::CanTransitFrom(const GuestState* prev) const { return Is<DriveToValetPointState>(prev); }

void AtValetPointState::Start() {
    guest.ClearTimers();
    // The guest leaves the car before MoveTo below, so the way to its queue place is walked.
    guest.valet.GetOutOfTheCar();
    guest.Log(fmt::format("Guest {0} is waiting for valet", guest.id()));
    // The timer is set before the path is built, because waitStateAfterMove is read from the
    // timer's state.
    const auto& timer = guest.SetTimer(guest.game.cs->timings().parking());
    guest.obj->CreateZevOrder(timer, Model::Director::ItemId::rpParking);
    GuestQueue& queue = ValetQueue(guest);
    // The place is taken before joining, which moves the tail on.
    const GuestQueue::Place tail = queue.tailPos();
    queue.Enqueue(&guest);
    GuestPath path(tail.position, GuestMoveMood::neutral);
    path.waitStateAfterMove = guest.TimerStateNow();
    path.dirAfterMove = tail.dir;
    path.poseAfterMove = tail.pose;
    guest.MoveTo(std::move(path));
    Trigger::Fire(LevelTriggerIds::guestWaitForValetParking);
    Core::Managers::Audio::Sounds::PlayRequest();
}

bool AtValetPointState::ExecuteTick() {
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    // Unlike at the taxi stand, the leave mode is `common` and not limited to going on foot.
    guest.FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode::common, GuestOrderFailContext::valet)
        .Forget(Platform::CancelReport::ignore);
    return true;
}

void AtValetPointState::ValetParkingCarAccepted(bool giveLike, int32_t coins) {
    GuestCtl& owner = guest;  // this state ends below
    Core::Managers::Audio::Sounds::PlayRequestDone();
    owner.UpdateGiveSmile();
    // The like and coin positions come from the order, so they are read before ClearZevOrder.
    owner.MaybeLikeFlyIndicator(owner.obj->zevOrderLikePos(), giveLike);
    owner.MaybeCoinsFlyIndicator(owner.obj->zevOrderCoinsPos(), coins);
    GuestQueue& queue = ValetQueue(owner);
    queue.RemoveAction(&owner);
    queue.RemovePhysical(&owner);
    owner.obj->ClearZevOrder();
    Trigger::Fire(LevelTriggerIds::valetParkingCarAccepted);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.earnedCoins = coins;
    // A like counts as one: with giveLike true and 5 coins, the facts hold likesCount 1 and
    // earnedCoins 5.
    facts.likesCount = giveLike ? 1 : 0;
    owner.FireAchievementTrigger(LevelTriggerIds::valetParkingCarAcceptedAchievement, facts);
    // The change of state comes last, so the triggers above fire while the guest is still in this
    // one.
    owner.SetState(std::make_shared<MoveToCheckInState>(owner));
}

GuestQueue& AtValetPointState::GetGuestQueueOrFail() { return ValetQueue(guest); }

}  // namespace Model::Game::Guest
