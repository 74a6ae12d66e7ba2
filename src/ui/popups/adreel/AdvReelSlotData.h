#pragma once
// What one slot of the ad reel gives, as its controller builds the 20 slots and the
// popup shows them: gems or the current hotel's coins with a count, or a chest that
// holds one of the reel's three boosters.

#include <cstdint>
#include <optional>

#include "data/player/bonuses/AdvReelBoosterInfo.h"

namespace View::Popups::AdvReel {
enum class AdvReelSlotType : int32_t { gems = 0, coins = 1, chest = 2 };
}

namespace Core::AppModule::Routines::Modules {

struct AdvReelSlotData {
    View::Popups::AdvReel::AdvReelSlotType type;
    std::optional<int32_t> count;                   // none for a chest
    std::optional<AdvReelBoosterInfo> boosterInfo;  // a chest's only

    bool operator==(const AdvReelSlotData&) const = default;
};

}  // namespace Core::AppModule::Routines::Modules
