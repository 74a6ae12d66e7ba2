#pragma once
// The end of a level: the game-over check that turns the goals snapshot into a win
// or a loss once, the states that end play, the end animations, and the admin's
// forced outcomes.

#include "level/runtime/game/LevelEnd.h"

namespace Model::Game {

class Game;

class GameOver final : public LevelEnd {
public:
    explicit GameOver(Game& game) : game(game) {}

    Game& game;

    static constexpr float endAnimationSeconds = 2.5f;

    void CheckGameOver(const Callback& loseCallback = {}, const Callback& winCallback = {}) override;
    void SetPreGameOverState() override;
    void SetGameOverState() override;
    Platform::Task<void> PlayLevelWinAnim() override;
    Platform::Task<void> PlayLevelLoseAnim() override;
    std::shared_ptr<const Model::AchievementsModel::AchievementTriggerContext> GetGameOverAchievementTriggerContext()
        const override;

    void SetAdmGameWin() override;
    void SetAdmGameLose() override;
    Platform::Task<void> AdmQuickFinishLevel(bool openStartLevelAdm) override;
};

}  // namespace Model::Game
