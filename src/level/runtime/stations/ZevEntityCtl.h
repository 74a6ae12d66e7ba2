#pragma once
// The base of Zev's station controllers: the station's id and the defaults every
// station shares (nothing to start, one frame of custom work, nothing after the use).

#include "level/runtime/stations/EntityCtl.h"

namespace Model::Game {
class Game;
}

namespace Model::Game::Entities {

class ZevEntityCtl : public EntityCtl {
public:
    ZevEntityCtl(Game& game, Model::Director::EntityId entityId) : game(game), entityId_(entityId) {}

    Game& game;
    // Attention circles played, for what the station's view shows.
    int attentionCircles = 0;

    Model::Director::EntityId entityId() const override { return entityId_; }
    EntityActor actor() const override { return EntityActor::zev; }
    void Reset() override {}
    void Start() override {}
    Platform::Task<void> CustomInteract() override;
    void PostInteract() override {}
    bool CanInteractAgain() const override { return false; }
    float waitForItemGenerated() const override { return 0; }
    void PlayAttentionCircleAnim() override { ++attentionCircles; }
    void PlayAttentionCircleOnTimerAnim() override { ++attentionCircles; }

private:
    Model::Director::EntityId entityId_;
};

}  // namespace Model::Game::Entities
