#pragma once
// The five boosters, a table built in code.

#include <map>
#include <vector>

#include "common/LevelCond.h"
#include "data/tables/BoosterInfo.h"

namespace Model::GameData {

class Boosters {
public:
    static const std::vector<BoosterInfo>& boostersList();
    static const std::map<Model::Players::PlayerItemId, BoosterInfo>& boosters();

    static bool IsItemBooster(Model::Players::PlayerItemId itemId);
    // Logs "{0} is not a booster!" and answers null for any other item.
    static const BoosterInfo* GetBoosterInfoById(Model::Players::PlayerItemId boosterId);
    // Whether the booster is available at that level of that hotel.
    static bool IsBoosterAvailable(Model::Players::PlayerItemId boosterId, int32_t hotelId, int32_t levelNum);
    // The same at the player's furthest available hotel and its level counter.
    static bool IsBoosterAvailable(Model::Players::PlayerItemId boosterId, const LevelCond& furthest) {
        return IsBoosterAvailable(boosterId, furthest.hotelId, furthest.levelId);
    }
    // A booster drawn with the shared random generator; never the money booster.
    static const BoosterInfo& GetRandomBoosterInfo();
};

}  // namespace Model::GameData
