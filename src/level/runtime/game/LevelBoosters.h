#pragma once
// The boosters of a running level as every room reads them: the three chosen before
// it, and the actions on them that the rules carry out (`GameBoosters`, flow/Boosters.h).

#include "common/ActiveBoosters.h"
#include "level/runtime/game/LevelConstants.h"

namespace Model::Game {

class LevelBoosters {
public:
    ActiveBoosters boosters;

    bool speedBooster() const { return boosters.speedBooster; }
    bool timerBooster() const { return boosters.timerBooster; }
    bool moneyBooster() const { return boosters.moneyBooster; }
    // Of Zev and Zidudi, scene units per second.
    float zevZidudiSpeed() const {
        return boosters.speedBooster ? LevelConstants::zevZidudiBoosterSpeed : LevelConstants::zevZidudiDefaultSpeed;
    }

    // The speed booster from now on: the level's timings follow it.
    virtual void ActivateSpeedBooster() = 0;
    // The in-level screen's two buttons: spend one item and run its action, or offer
    // to buy the item when the player has none.
    virtual void UseConfettiItem() = 0;
    virtual void UseSuperBloomItem() = 0;
    virtual void ConfettiAction(bool withAnimation) = 0;
    virtual void SuperBloomAction() = 0;

protected:
    ~LevelBoosters() = default;
};

}  // namespace Model::Game
