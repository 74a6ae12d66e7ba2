#pragma once
// The view of a station that makes its items by itself and keeps them on slots: a
// slot object per place on the station and an item picture set per slot, showing the
// item at the tier the level's upgrades give; the animator (when it has the int
// "items") hears the count. Over it, the work timer of the item in production.

#include <vector>

#include "common/ItemId.h"
#include "platform/async/Task.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/StationTimer.h"
#include "scene/views/HotelItemSprites.h"

namespace World::Hotel::Entities {

class FactoryObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::GameObject>> slots;
    std::vector<Platform::Ref<View::Components::HotelItemSprites>> items;  // one per slot
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    // The running level, from Init on.
    Platform::Ref<Model::Game::Game> game;
    StationTimer simpleTimer;
    // What the view shows now.
    int shownSlots = 0;
    int shownItems = 0;

    // The station of the level: its slots, each with the item's picture for the
    // level's upgrades, no item shown and not working.
    void Init(Model::Game::Game& level, Model::Director::ItemId itemId, int slotCount);
    // Every slot's set shows the item at the tier the level's upgrades give.
    void SetItemSprites(Model::Director::ItemId itemId);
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
    // The item's better picture on the first slot: from its old tier to the new.
    Platform::Task<void> RunItemUpgradeEffect(UpgradeEffect& effect, Model::Director::ItemId itemId, int fromTier,
                                              int toTier);

private:
    bool animatorHasItemsField = false;
};

}  // namespace World::Hotel::Entities
