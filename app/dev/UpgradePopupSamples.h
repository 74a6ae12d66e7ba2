#pragma once
// How ui render fills the upgrades popups: over a sample player of hotel 1 at level 30
// with coins and gems, each popup in its named states:
//   hotel-dev ui render Popups/UpgradePopup --open --state delivery --lang de --out x.png
//   hotel-dev ui render Popups/UpgradeReadyPopup --open --state received --frames 200 --out y.png

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Dev {

// By the popup's kind.
const std::map<std::string, LevelPopupSample>& UpgradePopupSamples();

}  // namespace Dev
