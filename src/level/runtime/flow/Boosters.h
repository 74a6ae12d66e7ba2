#pragma once
// The boosters of a running level: the three chosen before it, and the two items
// spent during it (confetti, super bloom).

#include "common/PlayerItemId.h"
#include "common/ActiveBoosters.h"

namespace Model::Game {

class Game;

class GameBoosters {
public:
    explicit GameBoosters(Game& game) : game(game) {}

    Game& game;
    ActiveBoosters boosters;

    bool speedBooster() const { return boosters.speedBooster; }
    bool timerBooster() const { return boosters.timerBooster; }
    bool moneyBooster() const { return boosters.moneyBooster; }
    // Of Zev and Zidudi, scene units per second.
    float zevZidudiSpeed() const;

    // The speed booster from now on: the level's timings follow it.
    void ActivateSpeedBooster();
    // The in-level screen's two buttons: spend one item and run its action, or offer
    // to buy the item when the player has none.
    void UseConfettiItem();
    void UseSuperBloomItem();
    void ConfettiAction(bool withAnimation);
    void SuperBloomAction();

private:
    void UsePlayerItem(Model::Players::PlayerItemId item, void (GameBoosters::*action)());
    void ConfettiWithAnimation() { ConfettiAction(true); }
};

}  // namespace Model::Game
