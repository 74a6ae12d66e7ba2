#include "level/runtime/heroes/ZevCtl.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsLevel.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/Game.h"
#include "level/runtime/LevelTriggerIds.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;

namespace {
const std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create("ZevCtl");

std::string ItemText(std::optional<Model::Director::ItemId> item) {
    return item ? Model::Director::ToString(*item) : std::string("None");
}
}  // namespace

void ZevCtl::GrabItem(ItemId itemId) {
    if (!leftHandItem) SetLeftHandItem(itemId);
    else if (!rightHandItem) SetRightHandItem(itemId);
    else throw Core::Utils::InvalidOperationError(
        fmt::format("Cannot grab item {0}, all hands are busy", Model::Director::ToString(itemId)));
    TutorialTriggerEvent::Fire(LevelTriggerIds::zevTookItem);
}

void ZevCtl::DropOrUseItem(ItemId itemId) {
    if (leftHandItem == itemId) SetLeftHandItem(std::nullopt);
    else if (rightHandItem == itemId) SetRightHandItem(std::nullopt);
    else throw Core::Utils::InvalidOperationError(
        fmt::format("No such items in hands: {0}", Model::Director::ToString(itemId)));
}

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

bool ZevCtl::TryDropLeftItemIfAny() {
    if (!leftHandItem || leftItemLocked || !IsDroppable(*leftHandItem)) return false;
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

bool ZevCtl::IsDroppable(ItemId itemId) const {
    if (Model::Director::ItemIdExtension::IsGuestBag(itemId)) return false;
    const Model::Director::ContextStatic& cs = *game.cs;
    return !(itemId == cs.cleanerItemId() && cs.cleanStrategy() == Model::Director::CleanStrategy::garbageRecycling);
}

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

void ZevCtl::EndGame() {
    obj->ResetState();
    MoveToInitialPoint();
}

}  // namespace Model::Game
