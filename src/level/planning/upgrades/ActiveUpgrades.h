#pragma once
// The tier of every upgrade a level runs with: one row of the upgrades table per
// upgrade id. Not changed after construction.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/UpgradeId.h"
#include "data/tables/Upgrade.h"

namespace Model::Director::Upgrades {

class ActiveUpgrades {
public:
    using Upgrade = Model::GameData::Upgrade;

    ActiveUpgrades() { index_.fill(-1); }
    // Each row under its own id; a later row of the same id replaces the earlier
    // one in the earlier one's place.
    explicit ActiveUpgrades(const std::vector<Upgrade>& rows);

    // Fails with "Unknown upgradeId: {0}" when the set has no row for the id.
    const Upgrade& Get(UpgradeId upgradeId) const;
    bool Has(UpgradeId upgradeId) const { return Find(upgradeId) != nullptr; }
    // Every row, in the order the ids were first added.
    std::vector<Upgrade> GetUpgrades() const { return rows_; }

    // The item price of every listed id the set holds, through the boosters'
    // money booster; ids the set lacks are skipped.
    template <typename Boosters>
    std::map<UpgradeId, int32_t> GetCoinsForUpgradeDict(const std::vector<UpgradeId>& upgradeIds,
                                                        const Boosters& boosters) const {
        std::map<UpgradeId, int32_t> coins;
        for (UpgradeId id : upgradeIds) {
            if (const Upgrade* row = Find(id)) coins[id] = boosters.ApplyMoneyBooster(row->itemPrice);
        }
        return coins;
    }

    // Upgrade name to tier, for the enabled rows only.
    std::map<std::string, int32_t> TiersForStatistics() const;

    // Calls the action with the named rows, once, only when all of them are
    // enabled; every id must be in the set, enabled or not.
    template <typename Action>
    void DoIfEnabled(UpgradeId a, Action&& action) const {
        const Upgrade& rowA = Get(a);
        if (rowA.enabled) action(rowA);
    }
    template <typename Action>
    void DoIfEnabled(UpgradeId a, UpgradeId b, Action&& action) const {
        const Upgrade& rowA = Get(a);
        const Upgrade& rowB = Get(b);
        if (rowA.enabled && rowB.enabled) action(rowA, rowB);
    }
    template <typename Action>
    void DoIfEnabled(UpgradeId a, UpgradeId b, UpgradeId c, Action&& action) const {
        const Upgrade& rowA = Get(a);
        const Upgrade& rowB = Get(b);
        const Upgrade& rowC = Get(c);
        if (rowA.enabled && rowB.enabled && rowC.enabled) action(rowA, rowB, rowC);
    }

    // The listed upgrades one tier lower (the upgrades table must have that tier).
    ActiveUpgrades WithDecreasedUpgrades(const std::vector<UpgradeId>& decreaseUpgradeIds) const;

    // This set with every upgrade that is not enabled in `inHotel` (a station not
    // standing in the hotel yet, say one still being delivered) at its row there: a
    // plan made on it asks for nothing the hotel cannot make. Ids `inHotel` lacks
    // keep their rows.
    ActiveUpgrades LimitedTo(const ActiveUpgrades& inHotel) const;

    // "name:tier" of every row, by upgrade value.
    std::vector<std::string> ToListOfString() const;

private:
    const Upgrade* Find(UpgradeId upgradeId) const;
    void Put(const Upgrade& row);

    std::vector<Upgrade> rows_;
    // Upgrade value to the position of its row, -1 for none.
    std::array<int16_t, Core::Utils::NamesOf<UpgradeId>().size()> index_{};
};

}  // namespace Model::Director::Upgrades
