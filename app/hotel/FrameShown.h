#pragma once
// What a frame of the window showed, for the frame times: "level start" (the camera's
// zoom and the briefing), "level", "level end", "win screen", "popup opening",
// "popup", "popup closing" or "hotel view". The frames of the start-up, before the
// game is in the hotel view, are "loading screen" (FrameTimes' caller names them).

#include <string_view>

namespace Model::Game {
class Game;
}

namespace HotelApp {

// `level` is the level loop's running level, if any (else the one in the scene).
std::string_view FrameShown(const Model::Game::Game* level);

}  // namespace HotelApp
