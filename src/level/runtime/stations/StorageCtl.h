#pragma once
// A storage that Zidudi fills at her cooking table and Zev takes from, and the
// cooking table itself.

#include "common/ItemId.h"
#include "level/runtime/stations/AutoplayStation.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class StorageCtl final : public ZevEntityCtl {
public:
    StorageCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::ItemId itemId;
    const int32_t slots;
    int32_t items = 0;

    void Reset() override;
    void Start() override { Reset(); }
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    // One more item from the cooking table.
    void AddItem();
    // The circle plays above the shelf, where a factory shows its work timer.
    void PlayAttentionCircleOnTimerAnim() override;
    void AdmResetItemSprites() override;

private:
    void ShowItems() const;
};

class CookingTableCtl final : public ZidudiEntityCtl, public AutoplayStation {
public:
    // Fails with "There is mismatch between StorageCtl.itemId and CookingTableCtl.itemId".
    CookingTableCtl(Game& game, Model::Director::EntityId entityId, StorageCtl& storage);

    StorageCtl& storage;
    const Model::Director::ItemId itemId;
    const float workTime;
    bool working = false;

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    bool CanInteractAgain() const override { return storage.items < storage.slots; }
    void AutoplayActivate() override { PostInteract(); }
};

}  // namespace Model::Game::Entities
