#pragma once
// The view of a station that makes its items by itself and keeps them on slots: a
// slot object per place on the station and an item picture per slot; the animator
// (when it has the int "items") hears the count.

#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class FactoryObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> slots;
    std::vector<Platform::Ref<Platform::GameObject>> items;  // one per slot
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    // What the view shows now.
    int shownSlots = 0;
    int shownItems = 0;

    // The station's slots, with no items and not working.
    void Init(int slotCount);
    // Slot i is shown exactly when i < num.
    void SetSlots(int num);
    // Item i is shown exactly when i < num; then the animator's "items" when it has it.
    void SetItems(int num);
    void ResetState() override;

private:
    bool animatorHasItemsField = false;
};

}  // namespace World::Hotel::Entities
