#pragma once
// What a tap in a running level does: a step for Zev or Zidudi, or the check-in of
// the selected guest. Installed once per process, when a level is built.

namespace Model::Game {

class Game;

class LevelTapHandlers {
public:
    static void Install();
    // The reception desk's check-in and check-out boxes.
    static void OnReceptionCheckInClicked(Game& game);
    static void OnReceptionCheckOutClicked(Game& game);
};

}  // namespace Model::Game
