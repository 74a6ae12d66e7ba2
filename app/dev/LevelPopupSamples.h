#pragma once
// How ui render fills the level road's popups: over a sample player (hotel 1 at level
// 30 with some gems, coins and boosters) and levels of hotel 1's table, each popup in
// its named states:
//   hotel-dev ui render Popups/SecondChancePopup --open --state restriction --lang de --out x.png

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Core::UI::Pref {
class WrappedPopup;
}

namespace Dev {

struct LevelPopupSample {
    std::vector<std::string> states;  // the first is the usual one
    std::function<void(Core::UI::Pref::WrappedPopup&, const std::string& state)> init;
};

// By the popup's kind.
const std::map<std::string, LevelPopupSample>& LevelPopupSamples();

}  // namespace Dev
