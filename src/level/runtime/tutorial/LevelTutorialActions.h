#pragma once
// The running level's side of the lessons' scripted actions: check-ins and check-outs
// at the desk, taps on rooms and stations as the player's own, tutorial guests, Zev's
// walks, the rooms' doors and dirt, the guests' fixed timers and the boosters. Actions
// of the screens, popups and the app are theirs; outside a level none of these acts.

#include "common/TutorialIds.h"

namespace Model::Game {

class Game;

namespace LevelTutorialActions {

// Performs the action on the level; an action naming a room, guest or entity the level
// does not have fails with the lookup's error. Answers whether the id is the level's.
bool Perform(Core::AppModule::Tutorial::TutorialActionId actionId, Game& game);
// The handlers of the action and overlay events the level owns (once per process).
void Install();

}  // namespace LevelTutorialActions

}  // namespace Model::Game
