#pragma once
// Waits of the hotel's own controllers, which outlive levels: level time while a
// level runs in the hotel (they stand still while it is paused), scaled engine
// time otherwise. They end as cancelled with the hotel's scene object.

#include "platform/async/Task.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game::Transport {

class HotelWaits {
public:
    // 0 or less ends at once.
    static Platform::Task<void> WaitForSecondsTask(World::Hotel::Hotels::HotelObj& hotel, float seconds);
};

}  // namespace Model::Game::Transport
