/*
 * Provides waits that poll once per frame and end early on cancellation. Each joins the level's
 * routine token with the caller's own, so either can stop it. Waits in seconds add up unpaused
 * frame time, while waits in ticks compare against the level's tick count.
 */
#include "level/runtime/game/Extensions.h"

#include "level/runtime/game/Game.h"
#include "platform/async/QuietWaits.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Model::Game {

namespace {

// Keeps the linked source alive next to its token for the whole wait. The source must stay
// declared first, because the token is initialised from it.
struct WaitToken {
    Platform::CancellationSource linked;
    Platform::CancellationToken token;
    WaitToken(Game& game, const Platform::CancellationToken& also)
        : linked(Platform::CancellationSource::CreateLinked({game.RoutineToken(), also})), token(linked.Token()) {}
};

}  // namespace

Platform::Task<void> GameExtensions::WaitForSecondsTask(Game& game, float seconds, Platform::CancellationToken also) {
    return WaitForSecondsWhile(game, seconds, {}, std::move(also));
}

Platform::Task<void> GameExtensions::WaitForSecondsWhile(Game& game, float seconds, std::function<bool()> predicate,
                                                         Platform::CancellationToken also) {
    const WaitToken wait(game, also);
    const Platform::CancellationToken& token = wait.token;
    float remaining = seconds;
    while (remaining > 0) {
        // Asked before each frame, so a predicate that is false from the start ends the wait
        // without a frame passing.
        if (predicate && !predicate()) co_return;
        co_await Platform::NextFrame(token);
        // A paused frame still passes but takes nothing off. One second at 0.25 seconds a frame
        // needs four unpaused frames.
        if (!game.pause()) remaining -= Platform::Time::deltaTime();
    }
}

Platform::Task<void> GameExtensions::WaitForTicksTask(Game& game, int32_t ticks, Platform::CancellationToken also) {
    const WaitToken wait(game, also);
    const Platform::CancellationToken& token = wait.token;
    // Fixed at the start: at tick 100, a wait for 30 ends once the count reaches 130.
    const int32_t target = game.ticks() + ticks;
    while (game.ticks() < target) co_await Platform::NextFrame(token);
}

Platform::Task<bool> GameExtensions::WaitForTicksUnlessCancelled(Game& game, int32_t ticks,
                                                                 Platform::CancellationToken also) {
    const WaitToken wait(game, also);
    const int32_t target = game.ticks() + ticks;
    // With 0 ticks the loop is skipped and the answer is true, even if a token is already
    // cancelled.
    while (game.ticks() < target) {
        auto next = Platform::NextFrameUnlessCancelled(wait.token);
        if (!co_await next) co_return false;
    }
    co_return true;
}

}  // namespace Model::Game
