#pragma once
// The atlas pages a level will draw from, named while its assets are read before its
// first frame, so that the window decodes them with the pages of the next frame it
// draws instead of inside a later frame (the first time a guest look is shown).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The page of the main sprite sheet's sprite `key` (nothing for an unknown key).
void WantPageOf(std::string_view spriteKey);
// The page files wanted since the last call, each once.
std::vector<std::string> TakeWantedPages();
// Has the window (which installs the loader) decode the wanted pages now, when called
// on the window's thread; elsewhere, or without a window, they wait for its next frame.
void LoadWantedPages();
void SetWantedPagesLoader(std::function<void()> loader);

}  // namespace Platform
