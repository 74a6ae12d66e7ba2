/*
 * Keeps a level's upgrade rows in a vector, with an array from upgrade value to row position, so a
 * lookup by id costs one array read. The constructor feeds each row through Put, and the lookups
 * then go through Find. Methods that derive a changed set copy this one and replace rows in place,
 * so positions and index stay in step.
 */
#include "level/planning/upgrades/ActiveUpgrades.h"

#include <fmt/format.h>

#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"

namespace Model::Director::Upgrades {

// Delegates to the default constructor first, which fills the index with -1. Without that the
// zeroed array would claim position 0 for every id.
ActiveUpgrades::ActiveUpgrades(const std::vector<Upgrade>& rows) : ActiveUpgrades() {
    rows_.reserve(rows.size());
    for (const auto& row : rows) Put(row);
}

void ActiveUpgrades::Put(const Upgrade& row) {
    const auto value = static_cast<size_t>(row.id);
    if (value >= index_.size()) throw Core::Utils::ArgumentError("Unknown upgradeId: " + ToString(row.id));
    // For rows A, B, A the second A overwrites position 0 and the size stays 2.
    if (index_[value] >= 0) {
        rows_[static_cast<size_t>(index_[value])] = row;
    } else {
        index_[value] = static_cast<int16_t>(rows_.size());
        rows_.push_back(row);
    }
}

// The pointer leads into rows_, so it must not outlive this set.
const ActiveUpgrades::Upgrade* ActiveUpgrades::Find(UpgradeId upgradeId) const {
    const auto value = static_cast<size_t>(upgradeId);
    if (value >= index_.size() || index_[value] < 0) return nullptr;
    return &rows_[static_cast<size_t>(index_[value])];
}

const ActiveUpgrades::Upgrade& ActiveUpgrades::Get(UpgradeId upgradeId) const {
    const Upgrade* row = Find(upgradeId);
    if (!row) throw Core::Utils::ArgumentError(fmt::format("Unknown upgradeId: {0}", ToString(upgradeId)));
    return *row;
}

std::map<std::string, int32_t> ActiveUpgrades::TiersForStatistics() const {
    std::map<std::string, int32_t> tiers;
    for (const auto& row : rows_) {
        if (row.enabled) tiers[ToString(row.id)] = row.tier;
    }
    return tiers;
}

ActiveUpgrades ActiveUpgrades::WithDecreasedUpgrades(const std::vector<UpgradeId>& decreaseUpgradeIds) const {
    ActiveUpgrades decreased(*this);
    for (auto& row : decreased.rows_) {
        // The break makes an id listed twice count once: tier 3 becomes 2, not 1. The fetched row
        // must carry the same id, as the index is not rebuilt.
        for (UpgradeId id : decreaseUpgradeIds) {
            if (row.id == id) {
                row = Model::GameData::Upgrades::GetOrFail(id, row.tier - 1);
                break;
            }
        }
    }
    return decreased;
}

ActiveUpgrades ActiveUpgrades::LimitedTo(const ActiveUpgrades& inHotel) const {
    ActiveUpgrades limited(*this);
    for (auto& row : limited.rows_) {
        // The whole row is taken over, tier included. An upgrade that only inHotel holds is not
        // added.
        const Upgrade* standing = inHotel.Find(row.id);
        if (standing && !standing->enabled) row = *standing;
    }
    return limited;
}

std::vector<std::string> ActiveUpgrades::ToListOfString() const {
    std::vector<std::string> texts;
    texts.reserve(rows_.size());
    // Walking the index instead of rows_ makes the order independent of how the rows were added.
    for (size_t value = 0; value < index_.size(); ++value) {
        if (index_[value] < 0) continue;
        const Upgrade& row = rows_[static_cast<size_t>(index_[value])];
        texts.push_back(fmt::format("{0}:{1}", ToString(row.id), row.tier));
    }
    return texts;
}

}  // namespace Model::Director::Upgrades
