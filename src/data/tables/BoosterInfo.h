#pragma once
// One booster: where it becomes available and how the shop sells it.

#include <cstdint>

#include "common/PlayerItemId.h"

namespace Model::GameData {

struct BoosterInfo {
    Model::Players::PlayerItemId boosterId{};
    int32_t boosterAvailableLevel = 0;  // in the hotel below
    int32_t boosterAvailableHotel = 0;
    int32_t boosterGemCost = 0;  // one purchase in the booster shop
    int32_t countByPurchase = 0;
};

}  // namespace Model::GameData
