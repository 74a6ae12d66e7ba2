/*
 * Drives the oven's slots and item pictures by index, with one helper for the slots and one for
 * the pictures, each used for both ends. Init stores the level first, since later item choices and
 * timers read it, then clears the view and opens the slots. From then on SetItems redraws both
 * ends from complete lists, not from changes.
 */
#include "scene/entities/ConveyorObj.h"

#include "foundation/core/log/Requirements.h"
#include "level/runtime/game/Game.h"

namespace World::Hotel::Entities {

namespace {
using Objects = std::vector<Platform::Ref<Platform::GameObject>>;
using Ids = std::vector<std::optional<Model::Director::ItemId>>;

void ShowFirst(const Objects& objects, int num) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Platform::GameObject* object = objects[i].Get()) object->SetActive(int(i) < num);
    }
}

// The picture sets lead, not the list: with three sets and the list {item, none}, set 0 shows the
// item and sets 1 and 2 are hidden. An empty list hides them all, which is how ClearItems works
// without a level.
void ShowItems(const ConveyorObj::ItemSets& sets, const Ids& ids, const Model::Game::Game* game) {
    for (size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i]) continue;
        const bool shown = i < ids.size() && ids[i].has_value();
        if (shown && game) sets[i]->SelectItem(*game, *ids[i]);
        sets[i]->SetVisible(shown);
    }
}
}  // namespace

void ConveyorObj::Init(Model::Game::Game& level, int slotCount) {
    game = &level;
    ResetState();
    ClearItems();
    // Has to follow ResetState, which closes every slot.
    SetSlots(slotCount);
}

void ConveyorObj::ClearItems() {
    ShowItems(inItems, {}, nullptr);
    ShowItems(outItems, {}, nullptr);
}

void ConveyorObj::SetSlots(int num) {
    ShowFirst(inSlots, num);
    ShowFirst(outSlots, num);
}

void ConveyorObj::SetItems(const Ids& inItemIds, const Ids& outItemIds) {
    ShowItems(inItems, inItemIds, game.Get());
    ShowItems(outItems, outItemIds, game.Get());
}

void ConveyorObj::ResetState() {
    SetWorking(false);
    ClearItems();
    SetSlots(0);
}

void ConveyorObj::CreateSimpleTimer(float duration) {
    simpleTimer.Create(View::SceneUI::Timers::SimpleTimer::CreateCommonTimer, game.Get(), simpleTimerContainer.Get(),
                       duration);
}

Platform::Task<void> ConveyorObj::RunItemUpgradeEffect(UpgradeEffect& effect, Model::Director::ItemId itemId,
                                                       int fromTier, int toTier) {
    ::Core::Utils::Requirements::TrueOrFail(!outItems.empty() && outItems.front(),
                                            "The station " + gameObject().name() + " has no item pictures");
    // Calling front() on an empty vector is undefined, so the check above must stay ahead of it.
    return outItems.front()->ActivateAndRunUpgradeEffect(effect, itemId, fromTier, toTier);
}

}  // namespace World::Hotel::Entities
