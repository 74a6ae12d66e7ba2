#pragma once
// hotel-dev ui render Screen/GiftScreen --open [--state S]: the gift screen for a
// player in hotel 1 at level 12, run until the state's moment:
//   blue (the default), red   the box has landed and waits for the tap
//   opened                    a blue box opened: coins, gems, a booster and lives
//   plain                     no box: the cards are there at once
//   tokens                    booster tokens, one card filling up to a whole booster
//   cascade                   the cascade's counts ("x5")
//   claim                     the claim's flights on their way to the panes

#include <string>

namespace Platform {
class GameObject;
}

namespace Dev {

class OffscreenFrames;

// 2 when the root is no gift screen or the state is unknown.
int OpenGiftScreenSample(Platform::GameObject& root, const std::string& state, OffscreenFrames& frames);

}  // namespace Dev
