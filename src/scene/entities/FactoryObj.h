#pragma once
// The view of a station that makes its items by itself and keeps them on slots: a
// slot object per place on the station and an item picture per slot; the animator
// (when it has the int "items") hears the count. Over it, the work timer of the item
// in production.

#include <vector>

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/StationTimer.h"

namespace World::Hotel::Entities {

class FactoryObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> slots;
    std::vector<Platform::Ref<Platform::GameObject>> items;  // one per slot
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    // The running level, from Init on.
    Platform::Ref<Model::Game::Game> game;
    StationTimer simpleTimer;
    // What the view shows now.
    int shownSlots = 0;
    int shownItems = 0;

    // The station's slots, with no items and not working.
    void Init(Model::Game::Game& level, int slotCount);
    // Slot i is shown exactly when i < num.
    void SetSlots(int num);
    // Item i is shown exactly when i < num; then the animator's "items" when it has it.
    void SetItems(int num);
    // The work timer of one item; the one shown before is left to run out.
    void CreateSimpleTimer(float duration);
    void DestroySimpleTimerIfAny() { simpleTimer.DestroyIfAny(); }
    // An attention circle where the work timer shows.
    void PlayAttentionCircleOnTimerAnim() { PlayAttentionCircleAt(simpleTimerContainer.Get()); }
    void ResetState() override;

private:
    bool animatorHasItemsField = false;
};

}  // namespace World::Hotel::Entities
