/*
 * Keeps the upgrades table in one process-wide state and looks rows up in it. Init reads the rows,
 * groups them by id and moves a finished map into that state; from then on Get serves the lists by
 * reference. Before Init, and again after Reset, Get fails.
 */
#include "data/tables/Upgrades.h"

#include <fmt/format.h>

#include "common/UpgradeLists.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

namespace Model::GameData {
namespace {

struct UpgradesState {
    std::map<UpgradeId, UpgradeList> upgrades;
    bool initialized = false;
};

UpgradesState& State() {
    static UpgradesState state;
    return state;
}

const Core::Utils::Log& TableLog() {
    static const Core::Utils::Log log("Upgrades");
    return log;
}

}  // namespace

void Upgrades::Init() {
    std::vector<Upgrade> rows = Upgrade::ReadFromCsv();

    // Ids in order of first appearance, each id's rows in file order.
    std::vector<std::vector<Upgrade>> groups;
    // Maps an id to an index rather than a pointer, because groups may reallocate as it grows.
    std::map<UpgradeId, size_t> groupOf;
    for (auto& row : rows) {
        // groups.size() is the index a new group would get: ids A, A, B yield 0, 0, 1.
        auto [at, isNew] = groupOf.try_emplace(row.id, groups.size());
        if (isNew) {
            groups.emplace_back();
        } else {
            auto& group = groups[at->second];
            const auto gathered = static_cast<int32_t>(group.size());
            // Tiers should rise by one from the group's first row. A gap is only logged and the
            // row is kept.
            if (row.tier != group.front().tier + gathered) {
                TableLog().warn(fmt::format("Inconsistent upgradeId: {0}, tier: {1}, should be: {2}",
                                            ToString(row.id), row.tier, gathered));
            }
        }
        groups[at->second].push_back(std::move(row));
    }

    std::map<UpgradeId, UpgradeList> upgrades;
    for (auto& group : groups) {
        // Read before the group is moved from.
        UpgradeId id = group.front().id;
        upgrades.emplace(id, UpgradeList(std::move(group)));
    }
    State().upgrades = std::move(upgrades);
    State().initialized = true;
}

bool Upgrades::initialized() { return State().initialized; }

const std::map<UpgradeId, UpgradeList>& Upgrades::upgrades() { return State().upgrades; }

// Destroys the lists, so references obtained from Get must not outlive this call.
void Upgrades::Reset() { State() = UpgradesState{}; }

const UpgradeList& Upgrades::Get(UpgradeId upgradeId) {
    auto& state = State();
    if (!state.initialized) throw Core::Utils::InvalidOperationError("Not initialized");
    auto at = state.upgrades.find(upgradeId);
    if (at == state.upgrades.end()) {
        throw Core::Utils::ArgumentError(fmt::format("Unknown upgradeId: {0}", ToString(upgradeId)));
    }
    return at->second;
}

std::vector<Upgrade> Upgrades::GetRecommendUpgrades(int32_t hotelId, int32_t levelNum) {
    const auto& ids = HotelUpgradeIds(hotelId);
    std::vector<Upgrade> rows;
    rows.reserve(ids.size());
    // Rows are copied, so the result does not depend on the table's lifetime.
    for (UpgradeId id : ids) rows.push_back(Get(id).GetRecommended(levelNum));
    return rows;
}

const std::vector<UpgradeId>& Upgrades::HotelUpgradeIds(int32_t hotelId) {
    return Model::Director::Upgrades::UpgradeLists::HotelUpgradeIds(hotelId);
}

}  // namespace Model::GameData
