#pragma once
// An inclusive range of integers, read from two neighbouring cells of a CSV row.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Core::Utils {

struct IntRange {
    int32_t min = 0;
    int32_t max = 0;

    IntRange() = default;
    // Throws an argument error "Invalid range (min,max)" when max < min.
    IntRange(int32_t min, int32_t max);

    bool Contains(int32_t value) const { return min <= value && value <= max; }

    using MinMax = std::pair<int32_t, int32_t>;
    // The minimum from cell idx and the maximum from cell idx + 1, each keeping its
    // default when it does not read as an integer (or when the cells are not
    // there); a maximum below the minimum is raised to it.
    static IntRange ParseFromCsv(std::span<const std::string_view> row, int idx, int32_t defaultMin,
                                 int32_t defaultMax, const std::function<MinMax(MinMax)>& convertMinMax = {});

    bool operator==(const IntRange&) const = default;
};

}  // namespace Core::Utils
