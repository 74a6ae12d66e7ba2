#pragma once
// Waits of level code that count level time or ticks: they stand still while the
// level is paused, and end with a cancellation when the level's routines stop.

#include <cstdint>
#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Model::Game {

class Game;

class GameExtensions {
public:
    // Until the unpaused frame time (scaled by the engine time scale) covers the
    // seconds; 0 or less ends at once.
    // The token, when given, also ends the wait (a hero queue's end).
    static Platform::Task<void> WaitForSecondsTask(Game& game, float seconds, Platform::CancellationToken also = {});
    // The same, or until the predicate, asked after each seconds test, answers false.
    static Platform::Task<void> WaitForSecondsWhile(Game& game, float seconds, std::function<bool()> predicate,
                                                    Platform::CancellationToken also = {});
    // Until the level's tick count has grown by the count; 0 ends at once.
    static Platform::Task<void> WaitForTicksTask(Game& game, int32_t ticks, Platform::CancellationToken also = {});
    // The same, answering whether the ticks came: a cancellation ends it with false
    // instead of an error, for a routine cut short as often as it runs out.
    static Platform::Task<bool> WaitForTicksUnlessCancelled(Game& game, int32_t ticks,
                                                            Platform::CancellationToken also = {});
};

}  // namespace Model::Game
