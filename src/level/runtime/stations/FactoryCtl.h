#pragma once
// A machine that makes its item by itself into its slots, one after the other,
// while a slot is free; Zev takes the ready items.

#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class FactoryCtl final : public ZevEntityCtl {
public:
    FactoryCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::Entities::FactoryEntity& entity;
    const float produceTime;
    int32_t items = 0;
    bool producing = false;
    float timeToProduce = 0;

    void Reset() override;
    void Start() override;
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    float waitForItemGenerated() const override { return items > 0 ? 0 : timeToProduce; }
    void PlayAttentionCircleOnTimerAnim() override;
    void AdmResetItemSprites() override;
    bool SuperBloomFill() override;

private:
    void MaybeStartProduction();
    void ShowItems() const;
    Platform::Task<void> Produce();
};

}  // namespace Model::Game::Entities
