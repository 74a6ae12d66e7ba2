#pragma once
// Developer switches of a running level; both off in normal play.

namespace Model::Game {

struct GameAdmTweaks {
    bool turboGuests = false;      // guests walk at 10 units per second instead of 3
    bool impatientGuests = false;  // guest patience timers divided by 5
};

}  // namespace Model::Game
