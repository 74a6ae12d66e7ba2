#include "scene/entities/FactoryObj.h"

#include "level/runtime/Game.h"
#include "platform/animation/Animator.h"

namespace World::Hotel::Entities {

namespace {
const int32_t itemsId = Platform::Animator::StringToHash("items");

void ShowFirst(const std::vector<Platform::Ref<Platform::GameObject>>& objects, int num) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Platform::GameObject* object = objects[i].Get()) object->SetActive(int(i) < num);
    }
}
}  // namespace

void FactoryObj::Init(Model::Game::Game& level, int slotCount) {
    game = &level;
    ResetState();
    SetSlots(slotCount);
    animatorHasItemsField = animator && animator->HasParameter("items");
}

void FactoryObj::SetSlots(int num) {
    shownSlots = num;
    ShowFirst(slots, num);
}

void FactoryObj::SetItems(int num) {
    shownItems = num;
    ShowFirst(items, num);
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

}  // namespace World::Hotel::Entities
