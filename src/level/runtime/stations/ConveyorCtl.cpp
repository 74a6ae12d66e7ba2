/*
 * Runs an oven that turns loaded items into others, and the counter that hands them out. Zev's use
 * puts an item into an in-slot; the Produce coroutine moves it to activeItem, waits out the time
 * and puts its transformed result into an out-slot; the counter takes it from there through
 * TakeItem. Loading and taking can each unblock the oven, so both end in MaybeStartProduction. The
 * producing flag keeps it to one running coroutine.
 */
#include "level/runtime/stations/ConveyorCtl.h"

#include <algorithm>

#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "platform/async/Waits.h"
#include "scene/entities/ConveyorObj.h"
#include "platform/time/Time.h"

namespace Model::Game::Entities {

using Model::Director::ItemId;
using namespace Model::Director::Entities;

// outSlots takes its size from inSlots, so inSlots must stay declared first. With 3 slots the oven
// holds 3 inputs and 3 results, plus the active item, which counts in neither.
ConveyorCtl::ConveyorCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      transformPairs(Definition<ConveyorEntity>().transformPairs()),
      produceTime(TicksToSeconds(Definition<ConveyorEntity>().time())),
      inSlots(static_cast<size_t>(Definition<ConveyorEntity>().slots())),
      outSlots(inSlots.size()) {}

void ConveyorCtl::Reset() {
    std::fill(inSlots.begin(), inSlots.end(), std::nullopt);
    std::fill(outSlots.begin(), outSlots.end(), std::nullopt);
    if (auto* oven = ViewAs<World::Hotel::Entities::ConveyorObj>()) {
        oven->DestroySimpleTimerIfAny();
        oven->Init(game, int(inSlots.size()));
    }
}

void ConveyorCtl::ShowItems() const {
    if (auto* oven = ViewAs<World::Hotel::Entities::ConveyorObj>()) oven->SetItems(inSlots, outSlots);
}

void ConveyorCtl::PlayAttentionCircleOnTimerAnim() {
    ++attentionCircles;
    if (auto* oven = ViewAs<World::Hotel::Entities::ConveyorObj>()) oven->PlayAttentionCircleOnTimerAnim();
}

void ConveyorCtl::Start() {
    Reset();
    MaybeStartProduction();
}

int32_t ConveyorCtl::freeInSlots() const {
    return static_cast<int32_t>(std::count(inSlots.begin(), inSlots.end(), std::nullopt));
}

// Needs a filled in-slot and an empty out-slot. With 3 slots and one loaded, 2 free is less than
// 3, so the input side is ready; full out-slots still stop the oven.
bool ConveyorCtl::canProduce() const {
    return freeInSlots() < static_cast<int32_t>(inSlots.size()) &&
           std::find(outSlots.begin(), outSlots.end(), std::nullopt) != outSlots.end();
}

bool ConveyorCtl::hasReadyItem() const {
    return std::any_of(outSlots.begin(), outSlots.end(), [](const auto& slot) { return slot.has_value(); });
}

// Locks the one item that will be loaded, the left hand's first when both fit. PostInteract looks
// in the same order, so it finds and unlocks the same hand; change the two together.
EntityPreInteractResult ConveyorCtl::PreInteract() {
    if (freeInSlots() == 0) return EntityPreInteractResult::noRoomForItem;
    ZevCtl& hero = zev();
    const bool left = hero.leftHandItem && transformPairs.OutputOf(*hero.leftHandItem);
    const bool right = hero.rightHandItem && transformPairs.OutputOf(*hero.rightHandItem);
    if (!left && !right) return EntityPreInteractResult::itemRequired;
    if (left) hero.SetLeftItemLocked(true);
    else hero.SetRightItemLocked(true);
    return EntityPreInteractResult::ok;
}

void ConveyorCtl::PostInteract() {
    ZevCtl& hero = zev();
    std::optional<ItemId> item;
    if (hero.leftHandItem && transformPairs.OutputOf(*hero.leftHandItem)) {
        item = hero.leftHandItem;
        hero.SetLeftItemLocked(false);
    } else if (hero.rightHandItem && transformPairs.OutputOf(*hero.rightHandItem)) {
        item = hero.rightHandItem;
        hero.SetRightItemLocked(false);
    }
    // The hands are looked at anew, so nothing is loaded if the fitting item has gone since
    // PreInteract. The slot search that follows relies on PreInteract having found a free in-slot.
    if (!item) return;
    *std::find(inSlots.begin(), inSlots.end(), std::nullopt) = item;
    ShowItems();
    hero.DropOrUseItem(*item);
    MaybeStartProduction();
}

void ConveyorCtl::ProduceActive() {
    const auto out = std::find(outSlots.begin(), outSlots.end(), std::nullopt);
    if (!activeItem || out == outSlots.end()) throw Core::Utils::InvalidOperationError("Can't produce item");
    *out = transformPairs.OutputOf(*activeItem);
    activeItem.reset();
    ShowItems();
    Trigger(LevelTriggerIds::factoryProduced);
}

// Call only after canProduce, as the search result is used untested. The lowest filled slot goes
// first, not the oldest item: with A and B in slots 0 and 1, once A is taken a newly loaded C
// lands in slot 0 and is baked before B.
void ConveyorCtl::TakeNextInput() {
    const auto in = std::find_if(inSlots.begin(), inSlots.end(), [](const auto& slot) { return slot.has_value(); });
    activeItem = *in;
    in->reset();
    ShowItems();
}

bool ConveyorCtl::SuperBloomFill() {
    // The item in the oven is finished first, as it was promised an out-slot. With 3 out-slots,
    // one filled, one item active and two waiting, the active one and one waiting item fill up the
    // rest and the other stays in its in-slot.
    if (producing && activeItem) ProduceActive();
    while (canProduce()) {
        TakeNextInput();
        ProduceActive();
    }
    return true;
}

std::optional<ItemId> ConveyorCtl::TakeItem(std::optional<ItemId> itemId) {
    const auto slot = std::find_if(outSlots.begin(), outSlots.end(), [&](const auto& out) {
        return out.has_value() && (!itemId || *out == *itemId);
    });
    if (slot == outSlots.end()) return std::nullopt;
    const std::optional<ItemId> item = *slot;
    slot->reset();
    ShowItems();
    // The freed out-slot may be what a stopped oven with waiting inputs was lacking.
    MaybeStartProduction();
    return item;
}

void ConveyorCtl::MaybeStartProduction() {
    if (producing || !canProduce()) return;
    Produce().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> ConveyorCtl::Produce() {
    const Platform::CancellationToken token = game.RoutineToken();
    // Set before the first wait, so that an item loaded while production is disabled doesn't start
    // a second coroutine.
    producing = true;
    while (produceDisabled()) co_await Platform::NextFrame(token);
    ShowWorking(true);
    while (canProduce()) {
        if (auto* oven = ViewAs<World::Hotel::Entities::ConveyorObj>()) oven->CreateSimpleTimer(produceTime);
        timeToProduce = produceTime;
        TakeNextInput();
        // Ends early when SuperBloomFill has delivered the active item in the meantime.
        while (timeToProduce > 0 && activeItem) {
            co_await Platform::NextFrame(token);
            // Paused frames pass without counting towards the baking time.
            if (!paused()) timeToProduce -= Platform::Time::deltaTime();
        }
        // An item still active means the time ran out. Otherwise it is already in an out-slot and
        // only its timer is left to remove.
        if (activeItem) ProduceActive();
        else if (auto* oven = ViewAs<World::Hotel::Entities::ConveyorObj>()) oven->DestroySimpleTimerIfAny();
    }
    timeToProduce = 0;
    producing = false;
    ShowWorking(false);
}

ConveyorOutputCtl::ConveyorOutputCtl(Game& game, Model::Director::EntityId entityId, ConveyorCtl& conveyor)
    : ZevEntityCtl(game, entityId), conveyor(conveyor), itemId(Definition<ConveyorOutputEntity>().itemId()) {}

// The item leaves the oven here, not in PostInteract, so it is reserved for Zev as soon as the
// answer is ok. The hand is checked first: a refusal must not cost an item.
EntityPreInteractResult ConveyorOutputCtl::PreInteract() {
    if (!zev().HasEmptyHand()) return EntityPreInteractResult::busyHands;
    if (!conveyor.TakeItem(itemId)) return EntityPreInteractResult::notProducedYet;
    return EntityPreInteractResult::ok;
}

void ConveyorOutputCtl::PostInteract() { zev().GrabItem(itemId); }

}  // namespace Model::Game::Entities
