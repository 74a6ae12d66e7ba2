/*
 * Reads the upgrades table into immutable-style records, one per tier, and checks each as it is
 * built. ReadFromCsv() resolves the columns once, then walks the rows and passes the parsed cells
 * to the constructor, which rejects a misplaced unlock level. A bad id or a failed check therefore
 * stops the whole load, while a bad number only becomes 0.
 */
#include "data/tables/Upgrade.h"

#include <optional>

#include <fmt/format.h>

#include "data/tables/CsvTable.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/core/text/ParseUtils.h"

namespace Model::GameData {

using Core::Utils::ParseUtils;

Upgrade::Upgrade(UpgradeId id, int32_t tier, bool enabled, bool hidden, int32_t costCoins, int32_t costGems,
                 int32_t defaultDeliveryTime, int32_t recommendLevel, int32_t unlockAtLevel,
                 int32_t priorityAtLevel, int32_t itemPrice, int32_t patience, int32_t slots, int32_t time)
    : id(id), tier(tier), enabled(enabled), hidden(hidden), costCoins(costCoins), costGems(costGems),
      defaultDeliveryTime(defaultDeliveryTime), recommendLevel(recommendLevel), unlockAtLevel(unlockAtLevel),
      priorityAtLevel(priorityAtLevel), itemPrice(itemPrice), patience(patience), slots(slots), time(time) {
    // Tier 2 with unlockAtLevel 5 fails; 0 counts as not set and is allowed on every tier. The
    // text is formatted in a lambda, so it costs nothing unless the lambda is called.
    Core::Utils::Requirements::Require(unlockAtLevel == 0 || tier == 1, [&] {
        return fmt::format("Only tier 1 can specify unlockAtLevel property! id: {0}", ToString(id));
    });
}

UpgradeCost Upgrade::GetCost() const {
    // On the WSA platform the gem price is halved and rounded down, so 25 gems become 12. Coins
    // are the same everywhere, and the costGems field keeps the table's value.
    return {costCoins, Core::Managers::Platform::isWsa ? costGems / 2 : costGems};
}

const std::shared_ptr<Core::Utils::Log>& Upgrade::log() {
    // Created on the first call and shared by all later ones.
    static const auto logger = Core::Utils::Log::create<Upgrade>();
    return logger;
}

std::vector<Upgrade> Upgrade::ReadFromCsv() {
    const CsvTable table = CsvTable::Read(csvFileAddr);
    const int idCol = table.Column("upgradeId");
    const int tierCol = table.Column("tier");
    const int enabledCol = table.Column("enabled");
    const int hiddenCol = table.Column("hidden");
    const int costCoinsCol = table.Column("costCoins");
    const int costGemsCol = table.Column("costGems");
    const int deliveryTimeCol = table.Column("deliveryTime");
    const int recommendLevelCol = table.Column("recommendLevel");
    const int unlockAtLevelCol = table.Column("unlockAtLevel");
    const int priorityAtLevelCol = table.Column("priorityAtLevel");
    const int itemPriceCol = table.Column("itemPrice");
    const int patienceCol = table.Column("patience");
    const int slotsCol = table.Column("slots");
    const int timeCol = table.Column("time");

    std::vector<Upgrade> rows;
    rows.reserve(table.rows().size());
    // The tiers of an upgrade come one after another: its id is looked up among the
    // names once, not for every tier.
    std::string_view lastIdCell;
    std::optional<UpgradeId> id;
    for (const auto& row : table.rows()) {
        const std::string_view idCell = CsvTable::Cell(row, idCol);
        // Skipped before lastIdCell is touched, so a blank row between two tiers does not force a
        // new lookup.
        if (idCell.empty()) continue;
        // The first row always parses, because lastIdCell starts empty and idCell is not empty
        // here.
        if (idCell != lastIdCell) id = Core::Utils::TryParseNameOrNumber<UpgradeId>(idCell);
        lastIdCell = idCell;
        if (!id) {
            throw Core::Utils::InvalidOperationError("Cannot parse upgradeId: " + std::string(idCell) + " in file " +
                                                     csvFileAddr);
        }
        auto number = [&](int col) { return ParseUtils::ParseIntSafe(CsvTable::Cell(row, col), 0); };
        auto flag = [&](int col) { return ParseUtils::ParseBool(CsvTable::Cell(row, col)); };
        // The order must follow the constructor's parameters. Most are int32_t, so two swapped
        // numbers would compile and load wrong values.
        rows.emplace_back(*id, number(tierCol), flag(enabledCol), flag(hiddenCol), number(costCoinsCol),
                          number(costGemsCol), number(deliveryTimeCol), number(recommendLevelCol),
                          number(unlockAtLevelCol), number(priorityAtLevelCol), number(itemPriceCol),
                          number(patienceCol), number(slotsCol), number(timeCol));
    }
    return rows;
}

}  // namespace Model::GameData
