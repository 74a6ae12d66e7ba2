#pragma once
// The season pass's smaller views filled over a running pass of the template's skin
// (a 30-day season a third of the way through, level 4 of 12), for `ui render`.

#include <string>

namespace Platform {
class GameObject;
}

namespace Dev {

class OffscreenFrames;

// 0 when shown, 1 when it failed, 2 for an unknown state, -1 when the copy is no
// season-pass view.
int OpenSeasonPassSample(Platform::GameObject& root, const std::string& path, const std::string& state,
                         OffscreenFrames& frames);

}  // namespace Dev
