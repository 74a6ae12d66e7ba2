/*
 * Builds a range from given bounds or from a CSV row; the row path raises the maximum before it
 * calls the checking constructor.
 */
#include "foundation/core/IntRange.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/text/ParseUtils.h"

namespace Core::Utils {

IntRange::IntRange(int32_t min, int32_t max) : min(min), max(max) {
    if (max < min) throw ArgumentError(fmt::format("Invalid range ({0},{1})", min, max));
}

IntRange IntRange::ParseFromCsv(std::span<const std::string_view> row, int idx, int32_t defaultMin,
                                int32_t defaultMax, const std::function<MinMax(MinMax)>& convertMinMax) {
    MinMax minMax{defaultMin, defaultMax};
    // With idx on the last column, both defaults stay, even though the minimum's cell exists.
    if (idx >= 0 && static_cast<std::size_t>(idx) + 1 < row.size()) {
        minMax.first = ParseUtils::ParseIntSafe(row[idx], defaultMin);
        minMax.second = ParseUtils::ParseIntSafe(row[idx + 1], defaultMax);
    }
    // The converter also receives defaults; its result (5, 3) still ends as 5 to 5.
    if (convertMinMax) minMax = convertMinMax(minMax);
    return IntRange(minMax.first, std::max(minMax.first, minMax.second));
}

}  // namespace Core::Utils
