#pragma once
// The end of a level as every room reaches it: the game-over check, the states that
// end play, the end animations and the admin's forced outcomes. The rules carry it
// out (`GameOver`, flow/GameOver.h).

#include <functional>
#include <memory>

#include "platform/async/Task.h"

namespace Model::AchievementsModel {
class AchievementTriggerContext;
}

namespace Model::Game {

class LevelEnd {
public:
    using Callback = std::function<void()>;

    bool admGameWin = false;
    bool admGameLose = false;

    // Only while playing, and only when the snapshot says the game is over: win (the
    // hero queues end and the main controller's win starts) or losing (the main
    // controller's loss flow starts).
    virtual void CheckGameOver(const Callback& loseCallback = {}, const Callback& winCallback = {}) = 0;
    // Both hero queues end.
    virtual void SetPreGameOverState() = 0;
    // State gameOver; the tick driver stops; the places and stations are reset while
    // the hotel exists.
    virtual void SetGameOverState() = 0;
    // The shades vanish, the heroes' end animations start, then 2.5 s of frame time.
    virtual Platform::Task<void> PlayLevelWinAnim() = 0;
    virtual Platform::Task<void> PlayLevelLoseAnim() = 0;
    virtual std::shared_ptr<const Model::AchievementsModel::AchievementTriggerContext>
    GetGameOverAchievementTriggerContext() const = 0;

    virtual void SetAdmGameWin() = 0;
    virtual void SetAdmGameLose() = 0;
    virtual Platform::Task<void> AdmQuickFinishLevel(bool openStartLevelAdm) = 0;

protected:
    ~LevelEnd() = default;
};

}  // namespace Model::Game
