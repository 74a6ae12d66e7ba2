#pragma once
// The player's state in one opened hotel: the next level to play, the chapter
// progress last shown, the idle income, the attempts and every upgrade.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/LevelCond.h"
#include "data/player/OrderedMap.h"
#include "data/player/ProgressDto.h"
#include "data/player/hotels/PlayerUpgrade.h"
#include "data/tables/HotelInfo.h"
#include "foundation/core/Enumerator.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace Model::Players::SubStates {

class PlayerHotel {
public:
    using UpgradeId = Model::GameData::UpgradeId;
    using Upgrade = Model::GameData::Upgrade;

    int32_t id = 0;
    int32_t level = 1;         // the next level to play, from 1
    int32_t chapterLevel = 1;  // the level when the chapter progress was last shown
    std::optional<std::chrono::sys_seconds> lastEarningsCollectTime;
    int32_t currentLevelAttempt = 0;
    // First the stored upgrades, then every other upgrade of the hotel.
    OrderedMap<UpgradeId, PlayerUpgrade> upgrades;
    // Passing this level opens the next hotel; 0 past the last hotel of the table.
    int32_t levelForNextHotel = 0;

    // A new hotel at level 1. The hotel must be in the hotels table.
    explicit PlayerHotel(int32_t id);
    explicit PlayerHotel(const HotelDto& dto);

    const Model::GameData::HotelInfo& hotelInfo() const { return *info; }
    // The level the player stands before.
    Model::GameData::LevelCond levelCond() const { return {id, level}; }
    bool IsNextHotelUnlocked() const { return levelForNextHotel < level; }
    bool IsChapterChanged() const { return level != chapterLevel; }

    // True when the income was never collected or its period has passed.
    bool IsIncomeReady(std::chrono::sys_seconds now) const { return IsIncomeReady(now, *info); }
    bool IsIncomeReady(std::chrono::sys_seconds now, const Model::GameData::HotelInfo& hotelInfo) const;
    int32_t GetRewardCoins(std::chrono::sys_seconds now) const;
    void AdmSkipTimer(std::chrono::sys_seconds now);

    // The row of every upgrade of the hotel at its bought (visual) tier, in the
    // hotel's upgrade order.
    std::vector<Upgrade> GetActiveUpgradeList() const;
    std::vector<Upgrade> GetVisualUpgradeList() const;
    Model::Director::Upgrades::ActiveUpgrades GetActiveUpgrades() const;
    Model::Director::Upgrades::ActiveUpgrades GetVisualUpgrades() const;

    // Lazily, in map order; the upgrades must not change while one is read.
    Core::Utils::Enumerator<UpgradeId> GetReadyUpgrades(std::chrono::sys_seconds now) const;
    Core::Utils::Enumerator<const PlayerUpgrade*> GetVisuallyChangedUpgrades() const;

    bool IsFullyUpgraded() const;
    // The row of the next tier to recommend, or null.
    const Upgrade* GetNextRecommendVisualUpgrade() const;
    // The player's coins of the current hotel's region and gems cover the cost of
    // the recommended row (of any next tier).
    bool CanBuyRecommendedUpgrade(int32_t hotelCoins, int32_t gems) const;
    bool CanBuyAnyUpgrade(int32_t hotelCoins, int32_t gems) const;

    // Back to the starting state.
    void ResetUpgrade(UpgradeId upgradeId);
    void AdmResetUpgrades();
    void AdmSetUpgradesMaxTier();

    HotelDto ToDto() const;

private:
    void FillEmptyUpgrades();
    std::vector<Upgrade> UpgradeListAt(bool visual) const;

    const Model::GameData::HotelInfo* info = nullptr;
};

}  // namespace Model::Players::SubStates
