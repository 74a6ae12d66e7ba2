#pragma once
// The view of a conveyor oven: Zev loads items at its stand point, and they come
// out done at the storage at its other end. It shows its in- and out-slots and the
// items going in and coming out.

#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ConveyorObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> inSlots, outSlots;  // each may be empty
    std::vector<Platform::Ref<Platform::GameObject>> inItems, outItems;  // the item pictures
    Platform::Ref<Platform::Transform> simpleTimerContainer;

    void Init(int slotCount);
    void ClearItems();
    // In- and out-slot i shown exactly when i < num.
    void SetSlots(int num);
    // Item picture i shown exactly when the list has a value at i.
    void SetItems(const std::vector<std::optional<Model::Director::ItemId>>& inItemIds,
                  const std::vector<std::optional<Model::Director::ItemId>>& outItemIds);
    void ResetState() override;
};

}  // namespace World::Hotel::Entities
