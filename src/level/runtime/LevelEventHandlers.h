#pragma once
// The running level's reactions to the events with handler that count failures,
// guests still expected and the tutorial's pause. Installed once per process (the
// level does it when it is built); events of the other kinds are handled by their
// owners' installations (taps, tutorial actions).

#include <functional>

#include "platform/scene/Ref.h"

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game {

class LevelEventHandlers {
public:
    // The failing guest's lose-reason highlight, run as the game-over check's lose
    // callback; none until the guests' controller installs it.
    using LoseReasonOf = std::function<std::function<void()>(const Platform::Ref<Guest::GuestCtl>& guest)>;
    static inline LoseReasonOf loseReasonOf;

    static void Install();
};

}  // namespace Model::Game
