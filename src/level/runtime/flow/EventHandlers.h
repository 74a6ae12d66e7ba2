#pragma once
// The running level's reactions to the events with handler that count failures,
// guests still expected, the tutorial's pause and the lesson actions that fix the
// guests' timers. Installed once per process (the level does it when it is built);
// the taps are installed by `LevelTapHandlers`.

namespace Model::Game {

class LevelEventHandlers {
public:
    static void Install();
};

}  // namespace Model::Game
