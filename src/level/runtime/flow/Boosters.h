#pragma once
// The boosters of a running level: the three chosen before it, and the two items
// spent during it (confetti, super bloom).

#include "common/PlayerItemId.h"
#include "level/runtime/game/LevelBoosters.h"

namespace Model::Game {

class Game;

class GameBoosters final : public LevelBoosters {
public:
    explicit GameBoosters(Game& game) : game(game) {}

    Game& game;

    void ActivateSpeedBooster() override;
    void UseConfettiItem() override;
    void UseSuperBloomItem() override;
    void ConfettiAction(bool withAnimation) override;
    void SuperBloomAction() override;

private:
    void UsePlayerItem(Model::Players::PlayerItemId item, void (GameBoosters::*action)());
    void ConfettiWithAnimation() { ConfettiAction(true); }
};

}  // namespace Model::Game
