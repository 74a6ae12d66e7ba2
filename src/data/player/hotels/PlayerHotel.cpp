/*
 * Builds a hotel's state from its stored record, answers questions about income and upgrades, and
 * writes the record back. Construction reads the stored upgrades first, then fills in the missing
 * ones at their starting state, so the other methods can walk one map that covers the whole hotel.
 * Each upgrade has a bought tier and a visual tier, and the list methods look up table rows for
 * either. The map's order matters: it decides ties in the recommendation and the order of the
 * enumerators.
 */
#include "data/player/hotels/PlayerHotel.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/UpgradeLists.h"
#include "data/tables/Chapters.h"
#include "data/tables/Hotels.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Log.h"

namespace Model::Players::SubStates {
namespace {

using Model::Director::Upgrades::UpgradeLists;
using Model::GameData::Upgrade;

const Core::Utils::Log& Logger() {
    static const Core::Utils::Log log("PlayerHotel");
    return log;
}

std::optional<std::chrono::sys_seconds> FromUnixSeconds(const std::optional<int64_t>& seconds) {
    if (!seconds) return std::nullopt;
    return std::chrono::sys_seconds(std::chrono::seconds(*seconds));
}

HotelDto NewHotel(int32_t id) {
    HotelDto dto;
    dto.id = id;
    dto.level = 1;
    return dto;
}

}  // namespace

PlayerHotel::PlayerHotel(int32_t id) : PlayerHotel(NewHotel(id)) {}

PlayerHotel::PlayerHotel(const HotelDto& dto)
    : id(dto.id),
      level(dto.level),
      chapterLevel(dto.chapterLevel.value_or(dto.level)),
      lastEarningsCollectTime(FromUnixSeconds(dto.lastEarningsCollectTime)),
      currentLevelAttempt(dto.currentLevelAttempt.value_or(0)) {
    if (dto.upgrades) {
        for (const UpgradeDto& stored : *dto.upgrades) {
            const auto upgradeId = Core::Utils::TryParse<UpgradeId>(stored.id);
            if (!upgradeId) {
                Logger().warn(fmt::format("Unknown upgradeId: {0} in hotel {1}", stored.id, id));
                // A skipped upgrade never enters the map, so it is also gone from the next stored
                // record.
                continue;
            }
            upgrades.Put(*upgradeId, PlayerUpgrade(*upgradeId, &stored));
        }
    }
    // Must follow the loop above: only ids still absent are added, so stored progress is kept and
    // comes first in the order.
    FillEmptyUpgrades();
    info = &Model::GameData::Hotels::GetOrFail(id);
    // Hotels beyond the last table id skip the chapter lookup and keep levelForNextHotel at 0.
    if (Model::GameData::Hotels::maxHotelId() >= id) {
        levelForNextHotel = Model::GameData::Chapters::GetChapterById(id, info->nextHotelChapterId)->endLevel;
    }
}

void PlayerHotel::FillEmptyUpgrades() {
    for (UpgradeId upgradeId : UpgradeLists::HotelUpgradeIds(id)) {
        if (!upgrades.contains(upgradeId)) upgrades.Put(upgradeId, PlayerUpgrade(upgradeId, nullptr));
    }
}

bool PlayerHotel::IsIncomeReady(std::chrono::sys_seconds now, const Model::GameData::HotelInfo& hotelInfo) const {
    if (!lastEarningsCollectTime) return true;
    // The income is ready at the very second the period ends.
    return now - *lastEarningsCollectTime >= hotelInfo.earningsPeriod;
}

int32_t PlayerHotel::GetRewardCoins(std::chrono::sys_seconds now) const {
    return IsIncomeReady(now) ? info->earningsValue : 0;
}

void PlayerHotel::AdmSkipTimer(std::chrono::sys_seconds now) {
    // Moves the last collection one whole period into the past, so the waiting time counts as
    // served.
    lastEarningsCollectTime = now - std::chrono::duration_cast<std::chrono::seconds>(info->earningsPeriod);
}

std::vector<Upgrade> PlayerHotel::UpgradeListAt(bool visual) const {
    std::vector<Upgrade> rows;
    const auto& ids = UpgradeLists::HotelUpgradeIds(id);
    rows.reserve(ids.size());
    for (UpgradeId upgradeId : ids) {
        const auto held = upgrades.find(upgradeId);
        // An upgrade absent from the map counts as tier 0, so each id of the hotel still yields a
        // row.
        const int32_t tier = held == upgrades.end() ? 0 : visual ? held->second.visualTier : held->second.tier;
        rows.push_back(Model::GameData::Upgrades::GetOrFail(upgradeId, tier));
    }
    return rows;
}

std::vector<Upgrade> PlayerHotel::GetActiveUpgradeList() const { return UpgradeListAt(false); }
std::vector<Upgrade> PlayerHotel::GetVisualUpgradeList() const { return UpgradeListAt(true); }

Model::Director::Upgrades::ActiveUpgrades PlayerHotel::GetActiveUpgrades() const {
    return Model::Director::Upgrades::ActiveUpgrades(GetActiveUpgradeList());
}

Model::Director::Upgrades::ActiveUpgrades PlayerHotel::GetVisualUpgrades() const {
    return Model::Director::Upgrades::ActiveUpgrades(GetVisualUpgradeList());
}

Core::Utils::Enumerator<PlayerHotel::UpgradeId> PlayerHotel::GetReadyUpgrades(std::chrono::sys_seconds now) const {
    // The lambda keeps its map position between calls and holds a plain pointer to this hotel,
    // which must therefore outlive the enumerator.
    return Core::Utils::Enumerator<UpgradeId>([this, now, at = upgrades.begin()]() mutable -> std::optional<UpgradeId> {
        while (at != upgrades.end()) {
            // The position moves on before the check, so after an upgrade is returned the next
            // call resumes behind it.
            const auto& [upgradeId, upgrade] = *at++;
            if (upgrade.IsDeliveryReady(now)) return upgradeId;
        }
        return std::nullopt;
    });
}

Core::Utils::Enumerator<const PlayerUpgrade*> PlayerHotel::GetVisuallyChangedUpgrades() const {
    return Core::Utils::Enumerator<const PlayerUpgrade*>(
        [this, at = upgrades.begin()]() mutable -> std::optional<const PlayerUpgrade*> {
            while (at != upgrades.end()) {
                const PlayerUpgrade& upgrade = (at++)->second;
                if (upgrade.visualTier != upgrade.tier) return &upgrade;
            }
            return std::nullopt;
        });
}

bool PlayerHotel::IsFullyUpgraded() const {
    for (const auto& [upgradeId, upgrade] : upgrades) {
        if (upgrade.tier < upgrade.maxTier()) return false;
    }
    return true;
}

// Rows with a priorityAtLevel beat those without, and the lowest value wins; without one the
// lowest recommendLevel decides. Given next rows A (recommend 5), B (priority 12), C (priority 9)
// and D (recommend 1), best goes from A to B to C, and D cannot displace C. Equal values keep the
// earlier upgrade. A row with both values at 0 is never recommended.
const Upgrade* PlayerHotel::GetNextRecommendVisualUpgrade() const {
    const Upgrade* best = nullptr;
    for (const auto& [upgradeId, upgrade] : upgrades) {
        if (upgrade.deliveryTime) continue;
        const int32_t nextTier = upgrade.tier + 1;
        // Checked before the rows are fetched, because a fully upgraded item has no next row.
        if (nextTier > upgrade.maxTier()) continue;
        const Upgrade& current = upgrade.upgradeMeta().Get(upgrade.tier);
        const Upgrade& next = upgrade.upgradeMeta().Get(nextTier);
        if (next.hidden) continue;
        // Both the held row and the next one can carry a level lock, and 0 means no lock. With
        // level 7, an unlockAtLevel of 8 in either row excludes the upgrade.
        if (current.unlockAtLevel != 0 && level < current.unlockAtLevel) continue;
        if (next.unlockAtLevel != 0 && level < next.unlockAtLevel) continue;
        if (next.priorityAtLevel != 0) {
            if (!best || best->priorityAtLevel == 0 || next.priorityAtLevel < best->priorityAtLevel) {
                best = &next;
                continue;
            }
        }
        if (next.recommendLevel != 0) {
            if (!best || (best->priorityAtLevel == 0 && next.recommendLevel < best->recommendLevel)) best = &next;
        }
    }
    return best;
}

bool PlayerHotel::CanBuyRecommendedUpgrade(int32_t hotelCoins, int32_t gems) const {
    const Upgrade* recommended = GetNextRecommendVisualUpgrade();
    if (!recommended) return false;
    const auto cost = recommended->GetCost();
    return hotelCoins >= cost.coins && gems >= cost.gems;
}

bool PlayerHotel::CanBuyAnyUpgrade(int32_t hotelCoins, int32_t gems) const {
    for (const auto& [upgradeId, upgrade] : upgrades) {
        // Only tier and price count here, not delivery, hidden rows or level locks, so this can be
        // true while there is no recommendation.
        if (upgrade.tier >= upgrade.maxTier()) continue;
        const auto cost = upgrade.upgradeMeta().Get(upgrade.tier + 1).GetCost();
        if (hotelCoins >= cost.coins && gems >= cost.gems) return true;
    }
    return false;
}

void PlayerHotel::ResetUpgrade(UpgradeId upgradeId) {
    // A fresh record keeps the upgrade's place, so the order of the upgrades
    // (which decides ties of the recommendation) does not change.
    const auto held = upgrades.find(upgradeId);
    // Adds the upgrade at its starting state if it belongs to this hotel; an id foreign to the
    // hotel changes nothing.
    if (held == upgrades.end()) return FillEmptyUpgrades();
    const auto& ids = UpgradeLists::HotelUpgradeIds(id);
    if (std::find(ids.begin(), ids.end(), upgradeId) != ids.end()) {
        held->second = PlayerUpgrade(upgradeId, nullptr);
    } else {
        // A stored upgrade that is not in the hotel's list has no starting state here, so it is
        // removed.
        upgrades.erase(held);
    }
}

void PlayerHotel::AdmResetUpgrades() {
    // Unlike ResetUpgrade this loses the stored order: the map is refilled in the order of the
    // hotel's list.
    upgrades.clear();
    FillEmptyUpgrades();
}

void PlayerHotel::AdmSetUpgradesMaxTier() {
    for (auto& [upgradeId, upgrade] : upgrades) {
        // A pending delivery is dropped along with the tier change, so no upgrade is left waiting
        // at its top tier.
        upgrade.deliveryTime.reset();
        upgrade.tier = upgrade.maxTier();
        upgrade.visualTier = upgrade.maxTier();
    }
}

HotelDto PlayerHotel::ToDto() const {
    HotelDto dto;
    dto.id = id;
    dto.level = level;
    if (chapterLevel != level) dto.chapterLevel = chapterLevel;
    if (lastEarningsCollectTime) dto.lastEarningsCollectTime = lastEarningsCollectTime->time_since_epoch().count();
    for (const auto& [upgradeId, upgrade] : upgrades) {
        if (auto stored = upgrade.ToDto()) {
            // The list is created with the first upgrade that has something to store; those left
            // out come back through FillEmptyUpgrades on the next load.
            if (!dto.upgrades) dto.upgrades.emplace();
            dto.upgrades->push_back(std::move(*stored));
        }
    }
    if (currentLevelAttempt >= 1) dto.currentLevelAttempt = currentLevelAttempt;
    return dto;
}

}  // namespace Model::Players::SubStates
