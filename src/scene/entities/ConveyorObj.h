#pragma once
// The view of a conveyor oven: Zev loads items at its stand point, and they come
// out done at the storage at its other end. It shows its in- and out-slots and the
// items going in and coming out, each at the tier the level's upgrades give, and over
// it the work timer of the item baking.

#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "platform/async/Task.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/StationTimer.h"
#include "scene/views/HotelItemSprites.h"

namespace World::Hotel::Entities {

class ConveyorObj : public CommonEntityObj {
public:
    using ItemSets = std::vector<Platform::Ref<View::Components::HotelItemSprites>>;

    std::vector<Platform::Ref<Platform::GameObject>> inSlots, outSlots;  // each may be empty
    ItemSets inItems, outItems;  // the item pictures
    Platform::Ref<Platform::Transform> simpleTimerContainer;
    // The running level, from Init on.
    Platform::Ref<Model::Game::Game> game;
    StationTimer simpleTimer;

    void Init(Model::Game::Game& level, int slotCount);
    void ClearItems();
    // In- and out-slot i shown exactly when i < num.
    void SetSlots(int num);
    // Item picture i shows the item the list has at i, and is hidden where it has none.
    void SetItems(const std::vector<std::optional<Model::Director::ItemId>>& inItemIds,
                  const std::vector<std::optional<Model::Director::ItemId>>& outItemIds);
    // The work timer of one item; the one shown before is left to run out.
    void CreateSimpleTimer(float duration);
    void DestroySimpleTimerIfAny() { simpleTimer.DestroyIfAny(); }
    // An attention circle where the work timer shows.
    void PlayAttentionCircleOnTimerAnim() { PlayAttentionCircleAt(simpleTimerContainer.Get()); }
    void ResetState() override;
    // The item's better picture on the first out-slot: from its old tier to the new.
    Platform::Task<void> RunItemUpgradeEffect(UpgradeEffect& effect, Model::Director::ItemId itemId, int fromTier,
                                              int toTier);
};

}  // namespace World::Hotel::Entities
