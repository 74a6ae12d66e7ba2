#pragma once
// The end of a level: the game-over check that turns the goals snapshot into a win
// or a loss once, the states that end play, the end animations, and the admin's
// forced outcomes.

#include <functional>
#include <memory>

#include "platform/async/Task.h"

namespace Model::AchievementsModel {
class AchievementTriggerContext;
}

namespace Model::Game {

class Game;

class GameOver {
public:
    using Callback = std::function<void()>;

    explicit GameOver(Game& game) : game(game) {}

    Game& game;
    bool admGameWin = false;
    bool admGameLose = false;

    static constexpr float endAnimationSeconds = 2.5f;

    // Only while playing, and only when the snapshot says the game is over: win (the
    // hero queues end and the main controller's win starts) or losing (the main
    // controller's loss flow starts).
    void CheckGameOver(const Callback& loseCallback = {}, const Callback& winCallback = {});
    // Both hero queues end.
    void SetPreGameOverState();
    // State gameOver; the tick driver stops; the places and stations are reset while
    // the hotel exists.
    void SetGameOverState();
    // The shades vanish, the heroes' end animations start, then 2.5 s of frame time.
    Platform::Task<void> PlayLevelWinAnim();
    Platform::Task<void> PlayLevelLoseAnim();
    std::shared_ptr<const Model::AchievementsModel::AchievementTriggerContext> GetGameOverAchievementTriggerContext()
        const;

    void SetAdmGameWin();
    void SetAdmGameLose();
    Platform::Task<void> AdmQuickFinishLevel(bool openStartLevelAdm);
};

}  // namespace Model::Game
