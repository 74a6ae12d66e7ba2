#pragma once
// How ui render fills the gold kitty's popup: a kitty of goals 60 and 100 with the
// store's price "$ 4.99", in each of its states:
//   hotel-dev ui render Units/KittyBank/GoldKittyBankPopup --open --state minGoal --lang de --out x.png
// states: accumulate (30 gems, the usual one), minGoal (60), full (100), inactive,
// loading (60 gems, the price not known yet).

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Dev {

const std::map<std::string, LevelPopupSample>& GoldKittySamples();

}  // namespace Dev
