#pragma once
// Taps on a running level by script: at a level time, a target is tapped as the
// player would tap it. Targets: "guest:ID" (a guest's bubble), "room:PLACE" (a
// room or sleep capsule), "seat:PLACE" (an order place), "station:NAME" (a
// station by its id's name), "desk:checkIn" and "desk:checkOut" (the reception
// desk's boxes). "view:STEP" names a step the window's tap script takes in the
// hotel view before the level (app/hotel/ViewSteps.h), and "win:continue" a tap the
// window's script makes on the win screen at its TIME after the screen was made
// (app/hotel/RoadScript.h); a level takes neither, and each keeps a clock of its own.
// "player:LEVEL" has the window play as a player, level after level, until the hotel's
// level LEVEL is won (its time is not read).
// The developer tool and tests play levels with it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Model::Game {

class Game;

class LevelTapScript {
public:
    struct Tap {
        float time = 0;  // level seconds from the start
        std::string target;
    };

    // The problem with the target's form, or none.
    static std::optional<std::string> CheckTarget(const std::string& target);
    // Reads a script file of lines "TIME TARGET" (seconds from the level start and
    // what is tapped; blank lines and everything from "#" are skipped; times do not
    // go back; nothing may follow the target) into `taps`; the problem with the
    // file and its line, or none.
    static std::optional<std::string> Read(const std::string& path, std::vector<Tap>& taps);

    explicit LevelTapScript(std::vector<Tap> taps) : taps(std::move(taps)) {}

    // Taps every target due by the level's time; what could not be tapped is noted.
    void DeliverDue(Game& game);
    bool done() const { return next == taps.size(); }
    // Notes every tap not yet delivered as missed for `why` (the level ended first).
    void NoteUndelivered(const std::string& why);
    // "TIME TARGET: why it did nothing", for each tap that found no target.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::vector<Tap> taps;
    size_t next = 0;
    std::vector<std::string> notes_;

    std::optional<std::string> Deliver(Game& game, const std::string& target);
};

}  // namespace Model::Game
