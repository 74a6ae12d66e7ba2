/*
 * Shows a count of finished items as that many visible pictures on open slots. Init stores the
 * level, resets the view, picks the item's pictures and opens the slots; SetItems then changes the
 * count as items come and go. The order in Init matters, because the pictures are chosen through
 * the stored level and the reset closes all slots.
 */
#include "scene/entities/FactoryObj.h"

#include "foundation/core/log/Requirements.h"
#include "level/runtime/game/Game.h"
#include "platform/animation/Animator.h"

namespace World::Hotel::Entities {

namespace {
const int32_t itemsId = Platform::Animator::StringToHash("items");
}  // namespace

void FactoryObj::Init(Model::Game::Game& level, Model::Director::ItemId itemId, int slotCount) {
    game = &level;
    ResetState();
    SetItemSprites(itemId);
    SetSlots(slotCount);
    // Looked up here so that SetItems need not ask each time. The flag is true only if an animator
    // was present, which is why SetItems uses the animator with no null test of its own.
    animatorHasItemsField = animator && animator->HasParameter("items");
}

void FactoryObj::SetItemSprites(Model::Director::ItemId itemId) {
    for (auto& set : items)
        if (set) set->SelectItem(*game, itemId);
}

void FactoryObj::SetSlots(int num) {
    shownSlots = num;
    for (size_t i = 0; i < slots.size(); ++i)
        if (Platform::GameObject* slot = slots[i].Get()) slot->SetActive(int(i) < num);
}

// With four sets and num 2, pictures 0 and 1 show. A num above the list's size shows them all, and
// shownItems still keeps the number asked for.
void FactoryObj::SetItems(int num) {
    shownItems = num;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetVisible(int(i) < num);
    if (animatorHasItemsField) animator->SetInteger(itemsId, num);
}

void FactoryObj::ResetState() {
    SetWorking(false);
    SetItems(0);
    SetSlots(0);
}

void FactoryObj::CreateSimpleTimer(float duration) {
    simpleTimer.Create(View::SceneUI::Timers::SimpleTimer::CreateCommonTimer, game.Get(), simpleTimerContainer.Get(),
                       duration);
}

Platform::Task<void> FactoryObj::RunItemUpgradeEffect(UpgradeEffect& effect, Model::Director::ItemId itemId,
                                                      int fromTier, int toTier) {
    ::Core::Utils::Requirements::TrueOrFail(!items.empty() && items.front(),
                                            "The station " + gameObject().name() + " has no item pictures");
    return items.front()->ActivateAndRunUpgradeEffect(effect, itemId, fromTier, toTier);
}

}  // namespace World::Hotel::Entities
