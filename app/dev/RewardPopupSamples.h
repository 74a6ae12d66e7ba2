#pragma once
// How ui render fills the ad reel and the achievement book: over a sample player in
// hotel 2 with a reel under way and achievements at every step, each in its states:
//   hotel-dev ui render Popups/AdvReelPopup --open --state cooldown --lang ru --out x.png

#include <map>
#include <string>

#include "dev/LevelPopupSamples.h"

namespace Core::UI::Pref {
class WrappedNotification;
}
namespace Platform {
struct SceneFile;
}

namespace Dev {

// By the popup's kind, in the level road's samples' form.
const std::map<std::string, LevelPopupSample>& RewardPopupSamples();

// The achievement banner's template in its wrapper, filled with a sample achievement's
// second stage and started; none for another template.
Core::UI::Pref::WrappedNotification* StartSampleNotification(const Platform::SceneFile& file);

}  // namespace Dev
