#pragma once
// The running level's reactions to the events with handler that count failures and
// guests still expected. Installed once per process (the level does it when it is
// built); the taps are installed by `LevelTapHandlers`, the tutorial's actions and
// pause by `LevelTutorialActions`.

namespace Model::Game {

class LevelEventHandlers {
public:
    static void Install();
};

}  // namespace Model::Game
