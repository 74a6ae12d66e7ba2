/*
 * Looks up one upgrade's rows by tier or by recommended level, scanning in list order; references
 * returned point into the list's own vector.
 */
#include "data/tables/UpgradeList.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::GameData {

// Members initialise in declaration order, so the id is read from rows before the move and the
// tiers from upgrades after it.
UpgradeList::UpgradeList(std::vector<Upgrade> rows)
    : upgradeId(rows.front().id), upgrades(std::move(rows)), minTier(upgrades.front().tier),
      maxTier(upgrades.back().tier) {}

const Upgrade& UpgradeList::Get(int32_t tier) const {
    for (const auto& row : upgrades) {
        if (row.tier == tier) return row;
    }
    throw Core::Utils::ArgumentError(fmt::format("No tier: {0} for upgrade: {1}", tier, ToString(upgradeId)));
}

const Upgrade& UpgradeList::GetRecommended(int32_t levelNum) const {
    const Upgrade* answer = &upgrades.front();
    for (size_t i = 1; i < upgrades.size(); ++i) {
        const Upgrade& row = upgrades[i];
        if (row.recommendLevel != 0 && levelNum >= row.recommendLevel) answer = &row;
    }
    return *answer;
}

}  // namespace Model::GameData
