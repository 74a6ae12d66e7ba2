#pragma once
// The hotels table: the eight hotels, their regions, idle income and
// completion rewards.

#include <map>
#include <vector>

#include "data/tables/HotelInfo.h"

namespace Model::GameData {

class Hotels {
public:
    static constexpr int32_t esHotelId = 1;
    static constexpr int32_t llHotelId = 2;
    static constexpr int32_t bcHotelId = 3;
    static constexpr int32_t rpHotelId = 4;
    static constexpr int32_t riHotelId = 5;
    static constexpr int32_t nlHotelId = 6;
    static constexpr int32_t mbHotelId = 7;
    static constexpr int32_t trHotelId = 8;
    static constexpr int32_t firstHotelId = 1;
    static constexpr int32_t firstRegionId = 1;
    static constexpr int32_t maxImplementedHotelId = 8;
    static constexpr int32_t maxImplementedRegionId = 2;

    // Loads "hotels.csv"; at start-up after the upgrades.
    static void Init();
    static bool initialized();
    static void Reset();

    static const std::map<int32_t, HotelInfo>& hotelMap();
    static const std::vector<HotelInfo>& hotelList();
    // Highest hotel and region ids of the table, capped at 8 and 2; 1 before Init.
    static int32_t maxHotelId();
    static int32_t maxRegionId();
    static int32_t GetMaxRegionId() { return maxRegionId(); }

    static const HotelInfo& GetOrFail(int32_t hotelId);
    static std::vector<HotelInfo> GetHotelsByRegionId(int32_t regionId);
    // A hotel missing from the table fails with a missing-key error.
    static int32_t GetRegionIdByHotelId(int32_t hotelId);
    static Model::Players::PlayerItemId GetCoinItemByRegion(int32_t regionId);
};

}  // namespace Model::GameData
