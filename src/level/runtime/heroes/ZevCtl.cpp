/*
 * Keeps what Zev carries in his two hands and runs his valet parking. Every change of a hand goes
 * through its setter, which respects the hand's lock, updates the view and then announces both
 * hands. Dropping to the trash adds its own events on top of that. Parking is a coroutine that
 * walks, drives and walks again by timed waits, checking after each one whether the level is still
 * playing.
 */
#include "level/runtime/heroes/ZevCtl.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsLevel.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/Extensions.h"
#include "platform/scene/GameObject.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "scene/audio/Sounds.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/HotelObj.h"
#include "scene/transport/CarWithDriverObj.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;

namespace {
const std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create("ZevCtl");

std::string ItemText(std::optional<Model::Director::ItemId> item) {
    return item ? Model::Director::ToString(*item) : std::string("None");
}
}  // namespace

// Fills the left hand first, then the right; with both full it throws, so callers must make sure a
// hand is free.
void ZevCtl::GrabItem(ItemId itemId) {
    if (!leftHandItem) SetLeftHandItem(itemId);
    else if (!rightHandItem) SetRightHandItem(itemId);
    else throw Core::Utils::InvalidOperationError(
        fmt::format("Cannot grab item {0}, all hands are busy", Model::Director::ToString(itemId)));
    Core::Managers::Audio::Sounds::PlayZevTookItem();
    TutorialTriggerEvent::Fire(LevelTriggerIds::zevTookItem);
}

// With the same item in both hands the left one goes, one item a call. An item in neither hand
// throws.
void ZevCtl::DropOrUseItem(ItemId itemId) {
    if (leftHandItem == itemId) SetLeftHandItem(std::nullopt);
    else if (rightHandItem == itemId) SetRightHandItem(std::nullopt);
    else throw Core::Utils::InvalidOperationError(
        fmt::format("No such items in hands: {0}", Model::Director::ToString(itemId)));
}

// Null empties the hand. A locked hand keeps its item: the attempt is logged, and neither the view
// nor the listeners hear of it.
void ZevCtl::SetLeftHandItem(std::optional<ItemId> item) {
    if (leftItemLocked) {
        log->error(fmt::format("Cannot set item {0} while hand is locked", ItemText(item)));
        return;
    }
    leftHandItem = item;
    obj->SetLeftHandItem(item);
    FireUpdateEvent();
}

void ZevCtl::SetRightHandItem(std::optional<ItemId> item) {
    if (rightItemLocked) {
        log->error(fmt::format("Cannot set item {0} while hand is locked", ItemText(item)));
        return;
    }
    rightHandItem = item;
    obj->SetRightHandItem(item);
    FireUpdateEvent();
}

// The lock is tested here as well as in the setter, because the setter refuses silently to its
// caller and the drop event would then be sent for an item still held. False means nothing was
// dropped.
bool ZevCtl::TryDropLeftItemIfAny() {
    if (!leftHandItem || leftItemLocked || !IsDroppable(*leftHandItem)) return false;
    // Copied first, since the hand is empty by the time the event needs the item.
    const ItemId item = *leftHandItem;
    SetLeftHandItem(std::nullopt);
    FireDropEvent(item);
    return true;
}

bool ZevCtl::TryDropRightItemIfAny() {
    if (!rightHandItem || rightItemLocked || !IsDroppable(*rightHandItem)) return false;
    const ItemId item = *rightHandItem;
    SetRightHandItem(std::nullopt);
    FireDropEvent(item);
    return true;
}

// Guest bags can't be thrown away, nor can the cleaner item while the level cleans by garbage
// recycling; under another strategy that item can go.
bool ZevCtl::IsDroppable(ItemId itemId) const {
    if (Model::Director::ItemIdExtension::IsGuestBag(itemId)) return false;
    const Model::Director::ContextStatic& cs = *game.cs;
    return !(itemId == cs.cleanerItemId() && cs.cleanStrategy() == Model::Director::CleanStrategy::garbageRecycling);
}

// Two audiences: the plain event carries no item, while the achievement trigger gets the item as a
// fact to test.
void ZevCtl::FireDropEvent(ItemId itemId) {
    Model::GameEvents::GameEvents<ItemDropToTrashEvent>::Fire(ItemDropToTrashEvent());
    auto facts = std::make_shared<Model::AchievementsModel::AchievementTriggerContext>();
    facts->itemId = itemId;
    AchievementTriggerEvent::Fire(LevelTriggerIds::dropItem, facts);
}

void ZevCtl::FireUpdateEvent() {
    Model::GameEvents::GameEvents<HandsUpdateEvent>::Fire(HandsUpdateEvent(leftHandItem, rightHandItem));
}

void ZevCtl::MoveToInitialPoint() {
    if (game.hotel && game.hotel->zevStandPoint) view->SetPath({game.hotel->zevStandPoint->position()}, std::nullopt);
}

// The state is reset before the walk is given. The walk back isn't timed or awaited, and without a
// hotel or a stand point Zev stays where he is.
void ZevCtl::EndGame() {
    obj->ResetState();
    MoveToInitialPoint();
}

}  // namespace Model::Game

namespace Model::Game {

namespace {
// Zev's hold on the parking's barrier, released when the parking ends, however it ends.
class BarrierHold {
public:
    BarrierHold(Platform::Ref<World::Hotel::Entities::ValetParkingObj> parking, const ZevCtl* holder)
        : parking(parking), holder(holder) {}
    // A copy would release the barrier when it is destroyed, while the original still holds it.
    BarrierHold(const BarrierHold&) = delete;
    BarrierHold& operator=(const BarrierHold&) = delete;
    ~BarrierHold() {
        // The parking object may be destroyed during the waits, so the reference is tested first.
        if (parking) parking->OpenCloseBarrierFor(holder, false);
    }

private:
    Platform::Ref<World::Hotel::Entities::ValetParkingObj> parking;
    const ZevCtl* holder;
};
}  // namespace

// Zev walks to the car, drives it in along the given path within parkingTime, then walks to the
// exit. The views come in as plain references but are kept as checked ones, since either may be
// destroyed while the coroutine waits.
Platform::Task<void> ZevCtl::ParkCarToGarage(float parkingTime, World::Hotel::Transport::CarWithDriverObj& carView,
                                             World::Hotel::Entities::ValetParkingObj& parkingView) {
    const Model::Director::ValetParkingPositions positions = game.cs->entityInfo().valetParkingPositions;
    const Platform::Ref<World::Hotel::Transport::CarWithDriverObj> car(&carView);
    const Platform::Ref<World::Hotel::Entities::ValetParkingObj> parking(&parkingView);
    const std::vector<Platform::Vector3> toCar{positions.carSpawnPath.back()};
    co_await GameExtensions::WaitForSecondsTask(game, SetPath(toCar));
    if (!game.isPlaying() || !car || !parking) co_return;
    // Made after the early return, so a parking that stops before this point has no hold to
    // release. From here the local object's destructor lets go on each return and on an exception.
    const BarrierHold hold(parking, this);
    parking->OpenCloseBarrierFor(this, true);
    obj->SetHandContainersActive(false);
    const Model::Director::DistanceCalculator& distances = *game.distanceCalculator;
    float length = 0;
    // Measured from where Zev stands after the walk, so the leg to the first drive-in point counts
    // too.
    Platform::Vector3 from = position();
    for (const Platform::Vector3& point : positions.carDriveInPath) {
        length += distances.Calc(from, point);
        from = point;
    }
    // The speed is chosen to fit the time: a path of 12 in 3 s needs speed 4. A time of zero would
    // divide by zero, so the present speed is kept.
    if (parkingTime > 0) obj->SetSpeed(length / parkingTime);
    obj->Drive(positions.carDriveInPath);
    obj->BindCar(*car);
    co_await GameExtensions::WaitForSecondsTask(game, parkingTime);
    if (!game.isPlaying()) {
        if (parking) parking->OpenBarrierWithTimeout(parking.Get(), World::Hotel::Entities::ValetParkingObj::parkingBarrierTimeout);
        co_return;
    }
    obj->SetHandContainersActive(true);
    obj->UnBindCar();
    if (car) car->gameObject().SetActive(false);
    // Undoes the driving speed before the next walk. SetPath counts its seconds at the level's
    // hero speed, so otherwise the wait and the movement would disagree.
    ResetSpeed();
    const std::vector<Platform::Vector3> toExit{positions.zevExitPos};
    co_await GameExtensions::WaitForSecondsTask(game, SetPath(toExit));
    // The level may have ended during the last walk; the barrier then gets its timed opening here,
    // just as when the level ends during the drive.
    if (!game.isPlaying() && parking) {
        parking->OpenBarrierWithTimeout(parking.Get(), World::Hotel::Entities::ValetParkingObj::parkingBarrierTimeout);
    }
}

}  // namespace Model::Game
