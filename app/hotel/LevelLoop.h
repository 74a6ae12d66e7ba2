#pragma once
// The levels played in the window, one after another on the loaded hotel: each is
// prepared, started, watched until it ends won or lost, then the next starts. With a
// player session the player's own levels are played (their upgrades; wins, losses
// and boosters run as the player's commands, which save the player); without one a
// fixed level is shown at its recommended upgrades and nothing is saved.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace Model::Game {
class Game;
class HeadlessLevelMain;
class CommandsLevelCommandRunner;
}  // namespace Model::Game

namespace HotelApp {

class PlayerSession;

class LevelLoop {
public:
    struct Options {
        int32_t hotelId = 1;
        int32_t levelNum = 1;         // without a session: the level shown, again and again
        std::optional<int32_t> seed;  // the plan's seed (a random one without)
        bool autoplay = false;
        bool stopAfterFirst = false;  // play one level only
    };

    // Told when a level starts and when one has ended.
    std::function<void()> onLevelStarted;
    std::function<void()> onLevelEnded;

    LevelLoop(PlayerSession* session, Options options);
    ~LevelLoop();
    LevelLoop(const LevelLoop&) = delete;
    LevelLoop& operator=(const LevelLoop&) = delete;

    // Runs after every frame: starts the first level, and when one has ended takes its
    // result, destroys it and starts the next.
    void AfterFrame();
    // The running level, or none between levels.
    Model::Game::Game* game() const { return game_.Get(); }
    // Ends the running level without a result (the window closes).
    void Stop();
    // "hotel 1 level 3: won, 48 coins" for each level played to its end.
    const std::vector<std::string>& results() const { return results_; }
    bool lastWon() const { return lastWon_; }
    // True once `stopAfterFirst` played its level (or could not start it: no lives), or
    // a level could not be prepared.
    bool finished() const { return finished_; }
    // The level's time, goal and counters, for the window title; between levels, when
    // the player has no life to start the next, that and when the next life comes.
    std::string Title() const;

private:
    PlayerSession* session;
    Options options;
    Platform::Ref<Model::Game::Game> game_;
    std::unique_ptr<Model::Game::HeadlessLevelMain> main;
    std::unique_ptr<Model::Game::CommandsLevelCommandRunner> runner;
    std::vector<std::string> results_;
    bool lastWon_ = false;
    bool finished_ = false;
    int32_t playing = 0;  // the level number being played
    bool waitingForLife = false;  // the player's start was refused: no lives

    void StartLevel();
    // The player's start was refused: said in the log, and the level waits for a life.
    void NotStarted();
    void EndLevel();
    std::optional<int64_t> SecondsToNextLife() const;
};

}  // namespace HotelApp
