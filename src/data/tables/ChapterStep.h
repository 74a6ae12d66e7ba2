#pragma once
// One gift on a chapter's progress bar: a row of "chaptersNN.csv".

#include <cstdint>
#include <string>
#include <vector>

#include "common/Reward.h"

namespace Model::GameData {

struct ChapterStep {
    int32_t chapterId = 0;
    int32_t level = 0;
    int32_t unlimitedLives = 0;
    int32_t gem = 0;
    int32_t confetti = 0;
    int32_t superBloom = 0;
    int32_t speedBooster = 0;
    int32_t timeBooster = 0;
    int32_t moneyBooster = 0;
    int32_t timeBoosterToken = 0;
    int32_t speedBoosterToken = 0;
    int32_t moneyBoosterToken = 0;

    // The same gifts in another chapter, `offset` levels later.
    ChapterStep CopyWithOffset(int32_t newChapterId, int32_t offset) const;
    // One reward for every count of 1 or more.
    std::vector<Model::Rewards::Reward> GetRewards() const;

    // Every row of the named table, in file order.
    static std::vector<ChapterStep> ReadFromCsv(const std::string& csvFileAddr);
};

}  // namespace Model::GameData
