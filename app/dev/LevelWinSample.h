#pragma once
// hotel-dev ui render Screen/LevelWin/LevelWinScreen --open: the level-win screen
// over a won level of hotel 1 (level 30, its hard variant level 31) for a player with
// 500 coins before the win, counted to its end ("counted", the default) or caught
// in its count ("counting").

#include <string>

namespace Platform {
class GameObject;
}

namespace Dev {

class OffscreenFrames;

// 2 for an unknown state.
int OpenLevelWinSample(Platform::GameObject& root, const std::string& state, OffscreenFrames& frames);

}  // namespace Dev
