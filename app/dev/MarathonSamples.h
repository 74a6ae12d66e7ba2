#pragma once
// How ui render fills the marathon's popups: a likes marathon in the silver league
// (promotion up to place 10, the drop zone from place 40) with a group of 60 whose
// portraits are the built-in ones and the player at place 7, rising from 12 after a
// win when the state is "walk":
//   hotel-dev ui render Units/Marathon/MarathonMainLikesPopup --open --state walk --frames 40 --out x.png
// hotel-dev ui render Screen/HotelViewScreen --state marathon (or marathon-qualification)
// shows the hotel view's button. The qualification popup has the states progress (12 of 20) and start (0 of 20), the
// league change popup promotion, demotion and king.

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Core {
class App;
}
namespace View::Screen {
class HotelViewScreen;
}

namespace Dev {

const std::map<std::string, LevelPopupSample>& MarathonSamples();
// The hotel view's marathon button over the sample marathon: in qualification (12 of
// 20) or at place 7 of the table.
void ShowSampleMarathonIcon(View::Screen::HotelViewScreen& screen, Core::App& app, bool qualifying);

}  // namespace Dev
