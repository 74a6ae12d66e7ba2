/*
 * Runs a machine that fills its slots with one kind of item, needing no input. Start begins the
 * Produce coroutine, which adds an item per produceTime until the slots are full and then ends;
 * taking an item in PreInteract starts it again through MaybeStartProduction. The items count is
 * shared by the hero, the booster and the coroutine, which therefore checks it again after each
 * wait.
 */
#include "level/runtime/stations/FactoryCtl.h"

#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/entities/FactoryObj.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Model::Game::Entities {

FactoryCtl::FactoryCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      entity(Definition<Model::Director::Entities::FactoryEntity>()),
      produceTime(TicksToSeconds(entity.time())) {}

void FactoryCtl::Reset() {
    items = 0;
    if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) {
        factory->DestroySimpleTimerIfAny();
        factory->Init(game, entity.itemId(), entity.slots());
    }
}

void FactoryCtl::PlayAttentionCircleOnTimerAnim() {
    ++attentionCircles;
    if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) factory->PlayAttentionCircleOnTimerAnim();
}

void FactoryCtl::AdmResetItemSprites() {
    if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) factory->SetItemSprites(entity.itemId());
}

void FactoryCtl::ShowItems() const {
    if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) factory->SetItems(items);
}

void FactoryCtl::Start() {
    Reset();
    MaybeStartProduction();
}

EntityPreInteractResult FactoryCtl::PreInteract() {
    if (!zev().HasEmptyHand()) return EntityPreInteractResult::busyHands;
    if (items == 0) return EntityPreInteractResult::notProducedYet;
    // Taken off the count on the ok, so the item is booked before PostInteract puts it in Zev's
    // hand. The freed slot lets a machine that had stopped when full resume.
    --items;
    ShowItems();
    MaybeStartProduction();
    return EntityPreInteractResult::ok;
}

void FactoryCtl::PostInteract() { zev().GrabItem(entity.itemId()); }

// Fills the slots at once, without the produced trigger, and answers false if they were full
// already. A running Produce notices the full count after its next frame and ends.
bool FactoryCtl::SuperBloomFill() {
    const bool changed = items != entity.slots();
    items = entity.slots();
    ShowItems();
    return changed;
}

void FactoryCtl::MaybeStartProduction() {
    if (producing || items >= entity.slots()) return;
    Produce().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> FactoryCtl::Produce() {
    const Platform::CancellationToken token = game.RoutineToken();
    // Raised ahead of the wait below, so that calls to MaybeStartProduction during a disabled
    // spell don't start a second loop.
    producing = true;
    while (produceDisabled()) co_await Platform::NextFrame(token);
    ShowWorking(true);
    while (items < entity.slots()) {
        if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) factory->CreateSimpleTimer(produceTime);
        timeToProduce = produceTime;
        // Leaves early if the booster fills the slots while an item is being made.
        while (timeToProduce > 0 && items < entity.slots()) {
            co_await Platform::NextFrame(token);
            if (!paused()) timeToProduce -= Platform::Time::deltaTime();
        }
        // Guards against overfilling. With 3 slots and 2 items, time running out makes the third;
        // if SuperBloomFill has set 3 meanwhile, nothing is added and only the unfinished item's
        // timer is removed.
        if (items < entity.slots()) {
            ++items;
            ShowItems();
            Trigger(LevelTriggerIds::factoryProduced);
        } else if (auto* factory = ViewAs<World::Hotel::Entities::FactoryObj>()) {
            factory->DestroySimpleTimerIfAny();
        }
    }
    timeToProduce = 0;
    producing = false;
    ShowWorking(false);
}

}  // namespace Model::Game::Entities
