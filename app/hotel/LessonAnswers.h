#pragma once
// How a scripted player answers a running lesson, in the window (hotel --clicks) and
// headless (hotel-dev lesson) alike: where to tap a bubble once it is fully shown (the
// first highlighted element when the step points at one, a corner of the shade
// otherwise), and the level's targets to tap once the lesson has handed the level over
// (the guest at the desk into a clean room, the check-out, soap for a dirty room).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Model::Game {
class Game;
}
namespace View::Components::TutorialKit {
class TutorialOverlayOptions;
}

namespace Platform {
class Component;
}
namespace Core::AppModule::Tutorial {
class LessonExecutor;
}

namespace HotelApp::LessonAnswers {

struct BubbleTap {
    std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> options;  // the bubble answered
    Platform::Vector2 at;      // screen pixels, y up
    bool onElement = false;    // a pointing step's highlighted element
    bool missingElement = false;  // a pointing step whose element is not on screen
};

// A corner of the shade away from every element.
inline constexpr Platform::Vector2 shadeCorner{4, 4};

// The tap for the bubble on show, once it is fully shown and unless it was answered.
std::optional<BubbleTap> NextBubbleTap(
    const std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions>& answered);

// The screen centre of a shown interface object (a button a player taps), or none.
std::optional<Platform::Vector2> CentreOf(const Platform::Component* target);

// Tap-script targets ("desk:checkIn", "room:2", "station:esLaundry") for the level now:
// check-ins into a room of the guest's colour, check-outs, the capsule button for a
// sleeper without power, the souvenir rack for a guest waiting there, and one cleaning
// at a time when Zev is free or a room is wanted (soap from the laundry, or a garbage
// bag taken from the room to the recycling bin).
std::vector<std::string> HandBackTargets(Model::Game::Game& game);

// The running lesson has steps still to come before its last, the wait for the level's
// win (the show lesson's final show and Zidudi's performance): the level is played on
// until they have come rather than won before them.
bool StepsAheadOfTheWin(const Core::AppModule::Tutorial::LessonExecutor& executor);

}  // namespace HotelApp::LessonAnswers
