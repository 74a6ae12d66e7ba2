#pragma once
// One hotel: a row of "hotels.csv".

#include <chrono>
#include <cstdint>
#include <vector>

#include "common/PlayerItemId.h"
#include "common/Reward.h"

namespace Model::GameData {

struct HotelInfo {
    static constexpr const char* csvFileAddr = "hotels.csv";

    int32_t id = 0;
    int32_t regionId = 0;
    int32_t earningsValue = 0;
    std::chrono::hours earningsPeriod{0};
    int32_t nextHotelChapterId = 0;
    std::vector<int32_t> rateUsPopup;
    std::vector<int32_t> requestNotifications;
    int32_t unlimitedLives = 0;
    int32_t gem = 0;
    int32_t superBloom = 0;
    int32_t confetti = 0;
    int32_t speedBooster = 0;
    int32_t timeBooster = 0;
    int32_t moneyBooster = 0;
    int32_t coin2 = 0;

    int32_t GetRegionId() const { return regionId; }
    // One reward for every completion count that is not 0.
    std::vector<Model::Rewards::Reward> HotelCompletedReward() const;

    // The rows of the bundle's "hotels.csv" whose id is set, in file order.
    static std::vector<HotelInfo> ReadFromCsv();
};

}  // namespace Model::GameData
