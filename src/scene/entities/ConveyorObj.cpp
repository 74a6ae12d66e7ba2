#include "scene/entities/ConveyorObj.h"

#include "level/runtime/Game.h"

namespace World::Hotel::Entities {

namespace {
using Objects = std::vector<Platform::Ref<Platform::GameObject>>;
using Ids = std::vector<std::optional<Model::Director::ItemId>>;

void ShowFirst(const Objects& objects, int num) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Platform::GameObject* object = objects[i].Get()) object->SetActive(int(i) < num);
    }
}

void ShowWhereValued(const Objects& objects, const Ids& ids) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Platform::GameObject* object = objects[i].Get()) object->SetActive(i < ids.size() && ids[i].has_value());
    }
}
}  // namespace

void ConveyorObj::Init(Model::Game::Game& level, int slotCount) {
    game = &level;
    ResetState();
    ClearItems();
    SetSlots(slotCount);
}

void ConveyorObj::ClearItems() {
    ShowFirst(inItems, 0);
    ShowFirst(outItems, 0);
}

void ConveyorObj::SetSlots(int num) {
    ShowFirst(inSlots, num);
    ShowFirst(outSlots, num);
}

void ConveyorObj::SetItems(const Ids& inItemIds, const Ids& outItemIds) {
    ShowWhereValued(inItems, inItemIds);
    ShowWhereValued(outItems, outItemIds);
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

}  // namespace World::Hotel::Entities
