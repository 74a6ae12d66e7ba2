#pragma once
// All tiers of one upgrade, in file order.

#include <vector>

#include "data/tables/Upgrade.h"

namespace Model::GameData {

class UpgradeList {
public:
    UpgradeId upgradeId{};
    std::vector<Upgrade> upgrades;
    int32_t minTier = 0;
    int32_t maxTier = 0;

    // The rows must not be empty.
    explicit UpgradeList(std::vector<Upgrade> rows);

    // The first row of that tier; none fails with "No tier: {0} for upgrade: {1}".
    const Upgrade& Get(int32_t tier) const;
    const Upgrade& GetFirst() const { return Get(minTier); }
    const Upgrade& GetLast() const { return Get(maxTier); }
    // The last row, in list order, whose recommend level is set and reached;
    // the first row when there is none.
    const Upgrade& GetRecommended(int32_t levelNum) const;
};

}  // namespace Model::GameData
