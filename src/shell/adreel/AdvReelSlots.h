#pragma once
// The ad reel's 20 slots (gems, coins and three chests) and the draw of its three
// chest boosters: a weighted table of 100 entries, shuffled, whose first three
// distinct rows are taken in the order they come.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/PlayerItemId.h"
#include "data/player/bonuses/AdvReelBoosterInfo.h"
#include "ui/popups/adreel/AdvReelSlotData.h"

namespace Core::Utils {
class Random;
}

namespace Core::AppModule::Routines::Modules {

class AdvReelSlotDatas {
public:
    static constexpr int32_t slotCount = 20;

    // Three rows of distinct ids.
    static std::vector<AdvReelBoosterInfo> GetRandomBoosters(Core::Utils::Random& random);
    static std::vector<AdvReelBoosterInfo> GetRandomBoosters();
    // The reel's 20 slots, the chests at 4, 9 and 14 holding boosters 0, 1 and 2.
    static std::vector<AdvReelSlotData> GetDatas(const std::vector<AdvReelBoosterInfo>& boosters);
};

}  // namespace Core::AppModule::Routines::Modules
