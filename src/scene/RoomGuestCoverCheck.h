#pragma once
// A hotel scene check: a guest in its room stands where nothing of the room is drawn
// over it. A picture of a room tier that covers the room's guest point and is drawn
// after a figure standing there (a later sorting layer or order, or nearer the front)
// would hide the guest, leaving only its bubble.

#include <string>
#include <vector>

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel {

// One line per picture that covers a room's guest point and is drawn in front of the
// guest: "rooms[{0}] (PATH): the guest point lies under TIER/PICTURE, drawn in front of
// the guest". Only pictures a tier shows are looked at (not the door, the dirt or the
// marks a room switches on); the sprite sheet gives the pictures' sizes.
std::vector<std::string> RoomGuestCoverProblems(const Hotels::HotelObj& hotel);

}  // namespace World::Hotel
