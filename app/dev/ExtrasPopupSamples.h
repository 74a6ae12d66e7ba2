#pragma once
// How ui render fills the daily bonus and the settings popups: over a sample player
// (hotel 1 at level 30 with some gems and coins), each popup in its named states:
//   hotel-dev ui render Popups/DailyBonusPopup --open --state broken --lang ru --out x.png

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Dev {

// By the popup's kind.
const std::map<std::string, LevelPopupSample>& ExtrasPopupSamples();

}  // namespace Dev
