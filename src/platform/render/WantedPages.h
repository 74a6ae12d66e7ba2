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
// on the window's thread (those decoded aside already become textures after later frames
// with room for them); elsewhere, or without a window, they wait for its next frame.
void LoadWantedPages();
void SetWantedPagesLoader(std::function<void()> loader);
// The page file of the main sprite sheet's sprite `key`; empty for an unknown key.
std::string PageFileOf(std::string_view spriteKey);
// Whether a page wanted ahead is still on its way: wanted and not yet taken by the
// window, or waiting its turn, or decoding aside (not yet made its texture). False
// without a window (which installs the answer): nothing would ever take it.
bool PageAheadPending(const std::string& file);
void SetPageAheadPending(std::function<bool(const std::string& file)> pending);

}  // namespace Platform
