#pragma once
// The view of a conveyor oven: Zev loads items at its stand point, and they come
// out done at the storage at its other end. It shows its in- and out-slots and the
// items going in and coming out, and over it the work timer of the item baking.

#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/StationTimer.h"

namespace World::Hotel::Entities {

class ConveyorObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> inSlots, outSlots;  // each may be empty
    std::vector<Platform::Ref<Platform::GameObject>> inItems, outItems;  // the item pictures
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    // The running level, from Init on.
    Platform::Ref<Model::Game::Game> game;
    StationTimer simpleTimer;

    void Init(Model::Game::Game& level, int slotCount);
    void ClearItems();
    // In- and out-slot i shown exactly when i < num.
    void SetSlots(int num);
    // Item picture i shown exactly when the list has a value at i.
    void SetItems(const std::vector<std::optional<Model::Director::ItemId>>& inItemIds,
                  const std::vector<std::optional<Model::Director::ItemId>>& outItemIds);
    // The work timer of one item; the one shown before is left to run out.
    void CreateSimpleTimer(float duration);
    void DestroySimpleTimerIfAny() { simpleTimer.DestroyIfAny(); }
    // An attention circle where the work timer shows.
    void PlayAttentionCircleOnTimerAnim() { PlayAttentionCircleAt(simpleTimerContainer.Get()); }
    void ResetState() override;
};

}  // namespace World::Hotel::Entities
