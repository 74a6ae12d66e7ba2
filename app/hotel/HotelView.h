#pragma once
// What the player sees and hears around the levels the level loop plays: the sound on
// the system's output (or none, with a warning, where there is no device), the
// player's sound settings, the focus told to the sound, the hotel's theme and the
// camera standing back in view mode between levels and moving in for a level.

#include <memory>

#include "platform/reactive/Subscription.h"

namespace Model::Players {
class Player;
}

namespace HotelApp {

class HotelView {
public:
    // `withSound` false keeps the recording output (tests, screenshots); `tellFocus`
    // publishes the window's focus to the game (where no main controller does).
    HotelView(bool withSound, const Model::Players::Player* player, bool tellFocus);
    ~HotelView();

    // After the hotel scene is loaded: its theme plays and the camera shows the hotel.
    void ShowHotel();
    void LevelStarted();
    void LevelEnded();

private:
    Platform::Subscription focus;
};

}  // namespace HotelApp
