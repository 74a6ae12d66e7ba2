/*
 * Counts a duration down on a coroutine, one frame at a time, taking each frame's scaled time off
 * the remainder unless a level in the hotel is paused.
 */
#include "level/runtime/transport/HotelWaits.h"

#include "level/runtime/game/Game.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Transport {

Platform::Task<void> HotelWaits::WaitForSecondsTask(World::Hotel::Hotels::HotelObj& hotel, float seconds) {
    const Platform::Ref<World::Hotel::Hotels::HotelObj> root(&hotel);
    const Platform::CancellationToken token = hotel.gameObject().DestroyToken();
    float remaining = seconds;
    while (remaining > 0) {
        co_await Platform::NextFrame(token);
        // Read anew after each frame, since a level can start or end during one wait.
        const Game* level = root ? root->game : nullptr;
        if (!(level && level->pause())) remaining -= Platform::Time::deltaTime();
    }
}

}  // namespace Model::Game::Transport
