#pragma once
// Whether a figure standing at a point of the scene is drawn under a picture of the
// place it uses: a picture that covers the point and is drawn after the figure (a
// later sorting layer or order, or nearer the front) hides it. A guest in its room
// must not be hidden so (it would show only its bubble); at a counter the hero is
// meant to stand behind it.

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace Platform {
class GameObject;
}

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel {

// One line per picture of a room tier that covers the room's guest point and is drawn
// in front of the guest: "rooms[{0}] (PATH): the guest point lies under TIER/PICTURE,
// drawn in front of the guest". Only pictures a tier shows are looked at (not the
// door, the dirt or the marks a room switches on); the sprite sheet gives the sizes.
std::vector<std::string> RoomGuestCoverProblems(const Hotels::HotelObj& hotel);

// The pictures shown with the tier objects that cover the point and are drawn in front
// of a figure standing there, by their paths below `base`.
std::vector<std::string> PicturesDrawnOver(const Platform::Vector3& point,
                                           const std::vector<Platform::Ref<Platform::GameObject>>& tiers,
                                           const Platform::GameObject& base);

}  // namespace World::Hotel
