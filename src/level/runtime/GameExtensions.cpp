/*
 * Coroutine waits for level code, in seconds that stand still during a pause or in level ticks.
 * Both check once per frame and use the game's routine token for cancellation.
 */
#include "level/runtime/GameExtensions.h"

#include "level/runtime/Game.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Model::Game {

Platform::Task<void> GameExtensions::WaitForSecondsTask(Game& game, float seconds) {
    return WaitForSecondsWhile(game, seconds, {});
}

// An empty predicate sets no condition. Otherwise it is tested before each frame, and false ends
// the wait early.
Platform::Task<void> GameExtensions::WaitForSecondsWhile(Game& game, float seconds, std::function<bool()> predicate) {
    const Platform::CancellationToken token = game.RoutineToken();
    float remaining = seconds;
    while (remaining > 0) {
        if (predicate && !predicate()) co_return;
        co_await Platform::NextFrame(token);
        // Paused frames cost nothing: 1 second at 0.25 per frame takes four unpaused frames.
        if (!game.pause()) remaining -= Platform::Time::deltaTime();
    }
}

Platform::Task<void> GameExtensions::WaitForTicksTask(Game& game, int32_t ticks) {
    const Platform::CancellationToken token = game.RoutineToken();
    // At tick 100, waiting 5 ticks ends once tick 105 is reached.
    const int32_t target = game.ticks() + ticks;
    while (game.ticks() < target) co_await Platform::NextFrame(token);
}

}  // namespace Model::Game
