#pragma once
// The wardrobe offer's time left, as its promo screen and its hotel-view button show
// it: 3 hours from the offer's start, in the short timer form; empty once past.

#include <string>

namespace Core {
class App;
}

namespace View::Screen::Wardrobe {

std::string WardrobeOfferTimerText(const Core::App& app);

}  // namespace View::Screen::Wardrobe
