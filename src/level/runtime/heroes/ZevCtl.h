#pragma once
// The level side of Zev: what his two hands carry and their locks, which items may
// go to the trash, his walks and his moods. What he does next is his action queue's.

#include <optional>

#include "common/ItemId.h"
#include "level/runtime/heroes/HeroCtl.h"
#include "platform/async/Task.h"
#include "scene/characters/HeroObj.h"

namespace World::Hotel::Entities {
class ValetParkingObj;
}

namespace World::Hotel::Transport {
class CarWithDriverObj;
}

namespace Model::Game {

class ZevCtl final : public HeroCtl {
public:
    using ItemId = Model::Director::ItemId;

    ZevCtl(Game& game, World::Hotel::Characters::ZevObj& view) : HeroCtl(game, view), obj(view) {}

    Platform::Ref<World::Hotel::Characters::ZevObj> obj;
    std::optional<ItemId> leftHandItem;
    std::optional<ItemId> rightHandItem;
    bool leftItemLocked = false;
    bool rightItemLocked = false;

    bool HasEmptyHand() const { return !leftHandItem || !rightHandItem; }
    bool Has(ItemId itemId) const { return leftHandItem == itemId || rightHandItem == itemId; }
    // Left first; fails with "Cannot grab item {0}, all hands are busy".
    void GrabItem(ItemId itemId);
    // Left first; fails with "No such items in hands: {0}".
    void DropOrUseItem(ItemId itemId);
    void SetLeftHandItem(std::optional<ItemId> item);
    void SetRightHandItem(std::optional<ItemId> item);
    void SetLeftItemLocked(bool value) { leftItemLocked = value; }
    void SetRightItemLocked(bool value) { rightItemLocked = value; }
    // The player's trash of one hand: false when it is empty, locked or holds an
    // item that may not be thrown away.
    bool TryDropLeftItemIfAny();
    bool TryDropRightItemIfAny();
    bool IsDroppable(ItemId itemId) const;
    void FireDropEvent(ItemId itemId);
    void FireUpdateEvent();

    void MoveToInitialPoint();
    void EndGame();

    void SetSomethingMakingAnim(float time, World::Hotel::Characters::SomethingMakingType type) {
        obj->SetSomethingMakingAnim(time, type);
    }
    void StopSomethingMakingAnim() { obj->StopSomethingMakingAnim(); }
    void PlayNeedItemCloudAnim(ItemId itemId) { obj->ShowCloud("needItem", itemId); }
    void PlayBusyHandsCloud() { obj->ShowCloud("busyHands"); }
    void PlayGearsCloud() { obj->ShowCloud("gears"); }

    // Zev walks to the guest's car at the valet point, drives it into the garage in
    // the parking time (seconds of level time), leaves it there hidden and walks
    // out. The barrier is open while he drives in; when the level stops playing
    // meanwhile he stops after the current leg, and the barrier stays open a while.
    Platform::Task<void> ParkCarToGarage(float parkingTime, World::Hotel::Transport::CarWithDriverObj& car,
                                         World::Hotel::Entities::ValetParkingObj& parkingObj);
};

}  // namespace Model::Game
