#pragma once
// How ui render fills the cascade's popups and bar: a running cascade of the game's
// tables, in each of its states:
//   hotel-dev ui render Units/Cascade/CascadeMainPopup --open --state multi --lang de --out x.png
// states: mono (the colour cascade at slot 4, 20 of 17 saved), multi (the multi cascade
// at slot 11, a chest next), finished (every slot received), chest (at a chest slot).

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Core {
class App;
}

namespace Dev {

const std::map<std::string, LevelPopupSample>& CascadeSamples();
// The preview app whose routines answer the sample cascade, at the usual state.
Core::App& CascadeSampleApp();

}  // namespace Dev
