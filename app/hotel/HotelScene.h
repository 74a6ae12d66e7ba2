#pragma once
// A hotel's scene loaded to be played: every component kind the scenes name
// registered, its objects built (with their navigation mesh) and its places numbered.

#include <cstdint>
#include <vector>

namespace Platform {
class GameObject;
}

namespace HotelApp {

// The scene's top-level objects; fails naming the scene file when it is missing or broken.
std::vector<Platform::GameObject*> LoadHotelScene(int32_t hotelId);

}  // namespace HotelApp
