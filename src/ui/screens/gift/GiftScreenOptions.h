#pragma once
// What a caller asks of the gift screen: the rewards, the look of the box, the texts
// and what it hears back. The screen never credits anything: onClaim runs when the
// rewards start flying, and the caller grants them there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/GiftSkin.h"
#include "common/Reward.h"

namespace Platform {
class Transform;
}

namespace View::Screen::Gift {

// The look of the gift; `empty` shows no box and opens at once.
using Model::Rewards::GiftSkin;

// "empty", "blue", ... as the animator's trigger "skin_NAME" names it.
const char* ToString(GiftSkin skin);

struct GiftScreenOptions {
    std::vector<Model::Rewards::Reward> rewards;
    GiftSkin skin = GiftSkin::blue;
    // Ready-made texts; none shows nothing.
    std::optional<std::string> titleText;
    std::optional<std::string> mainText;
    // Where the box flies in from, when set.
    Platform::Transform* boxFlyFrom = nullptr;
    // False when a lesson claims by itself.
    bool showClaimBtn = true;
    // Counts as "x5" flags.
    bool isCascadeRewards = false;
    // The screen has appeared.
    std::function<void()> onShown;
    // The rewards were claimed: their flights have started; grant them here.
    std::function<void()> onClaim;
};

}  // namespace View::Screen::Gift
