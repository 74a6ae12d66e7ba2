#pragma once
// The state of the ad reel, a series of rewards earned by watching adverts. Its
// timing rules belong to the ad-reel routine; this record only keeps the state.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/player/bonuses/AdvReelBoosterInfo.h"
#include "data/player/bonuses/AdvReelDto.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players::SubStates {

class PlayerAdvReel {
public:
    explicit PlayerAdvReel(const std::optional<AdvReelDto>& dto = std::nullopt);

    std::optional<Core::Utils::DateTimeOffset> lastActivation;
    std::optional<Core::Utils::DateTimeOffset> lastCooldown;  // the last pause between rewards began
    int32_t currentSlotId = 0;
    bool isPopupOnceShown = false;
    std::vector<int32_t> itemId;     // integer PlayerItemId values, by slot
    std::vector<int32_t> itemCount;  // same order and length
    int32_t rewardsReceived = 0;     // stored as giftsReceived
    int32_t rewardsApplied = 0;      // stored as giftsApplied

    bool IsEmpty() const;
    std::vector<Core::AppModule::Routines::Modules::AdvReelBoosterInfo> GetBoosterInfos() const;
    void SetBoosterInfos(const std::vector<Core::AppModule::Routines::Modules::AdvReelBoosterInfo>& infos);
    // None when empty.
    std::optional<AdvReelDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
