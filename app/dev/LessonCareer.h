#pragma once
// A new player's career played headless in the running game, with the tutorial live:
// the game started from its own start-up on a fresh data folder, the hotel view's
// popups answered as a player answers them, each level started from the play button
// and the start-level popup, the lessons starting by their own start events and
// answered as hotel-dev lesson answers them, the levels no lesson takes over played by
// autoplay. The clock moves with the frames' game time (and to the next life when none
// is left).

#include <cstdint>

namespace Dev {

struct LessonCareerOptions {
    int32_t lastHotel = 1;  // the career ends when the player moves on past this hotel
    int32_t maxLevels = 0;  // 0: no limit on the levels played
};

// Prints a line for each level and lesson and a summary; 0 when every lesson the game
// offers on the way ran once to completion and no level planned an order the hotel
// could not make, 1 otherwise.
int RunLessonCareer(const LessonCareerOptions& options);

}  // namespace Dev
