#pragma once
// Where on the screen the player clicks to tap a target of a running level: the
// centre of the target's tap box as the main camera shows it. Targets are named as
// in tap scripts: "guest:ID", "room:PLACE", "seat:PLACE", "station:NAME",
// "desk:checkIn", "desk:checkOut". An interface object is clicked at the centre of its
// rectangle.

#include <optional>
#include <string>

#include "platform/math/Vector.h"

namespace Model::Game {
class Game;
}
namespace Platform {
class Component;
class Window;
}  // namespace Platform

namespace HotelApp {

// The screen point (pixels, y up), or why there is none now.
struct ClickPoint {
    std::optional<Platform::Vector2> screen;
    std::string why;
};

ClickPoint FindClickPoint(Model::Game::Game& game, const std::string& target);

// The screen point (pixels, y up) at the centre of a shown interface object.
std::optional<Platform::Vector2> InterfaceCentre(const Platform::Component* c);

// A tap there, queued as the system's mouse events (move, press, release).
void PushTap(Platform::Window& window, Platform::Vector2 at);

}  // namespace HotelApp
