/*
 * Turns two neighbouring table cells into a reward, failing when the row is too short or the first
 * cell names no item.
 */
#include "data/tables/CsvReward.h"

#include <string>

#include <fmt/format.h>

#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"

namespace Core::Utils {

Model::Rewards::Reward CsvReward::ParseFromCsv(std::span<const std::string_view> row, int idx, int32_t defaultCount) {
    // Both cells must exist: in a row of 4 cells idx 2 is the last that passes, since 3 + 1
    // reaches the size. The sign is tested first because the cast would turn a negative idx into a
    // huge number.
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= row.size()) {
        throw InvalidOperationError(fmt::format("CsvReward: Invalid csv index: {0}.", idx));
    }
    const std::string_view idCell = row[static_cast<size_t>(idx)];
    const auto itemId = TryParseNameOrNumber<Model::Players::PlayerItemId>(idCell);
    if (!itemId) throw InvalidOperationError("CsvReward: Cannot parse rewardId: " + std::string(idCell) + ".");
    const int32_t count = ParseUtils::ParseIntSafe(row[static_cast<size_t>(idx) + 1], defaultCount);
    return Model::Rewards::Reward(*itemId, count);
}

}  // namespace Core::Utils
