#pragma once
// The clock of a running level: ticks since the start, the level time left, and
// the two pause flags (the level flow's and the tutorial's) that freeze it.

#include <cstdint>

namespace Model::Game {

class Game;

class GameTime {
public:
    explicit GameTime(Game& game) : game(game) {}

    Game& game;
    int32_t ticks = 0;
    bool internalPause = false;
    bool tutorialPause = false;
    float levelTimeLeft = 0;  // seconds, never below 0 after a tick

    bool pause() const { return internalPause || tutorialPause; }

    // One tick: ticks + 1, GameTickEvent, then, unless the tutorial stopped the
    // timer, 0.1 s less time; at 0 the game-over check.
    void OnGameTimerIncrement();

    // Each announces the change only when the combined pause flips.
    void SetPause(bool value);
    void SetTutorialPause(bool value);
    // PauseGameEvent, then the tweens of the main controller's and the hotel's
    // objects stop or go on.
    void OnPause(bool pause);

    void AddLevelTime(float seconds) { levelTimeLeft += seconds; }
    void ResetLevelTimeLeft(float seconds) { levelTimeLeft = seconds; }
    void ResetTicks() { ticks = 0; }
};

}  // namespace Model::Game
