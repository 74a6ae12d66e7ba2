#pragma once
// A reward given by two neighbouring cells of a design table: the player item's
// name and the count.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Reward.h"

namespace Core::Utils {

class CsvReward {
public:
    // The item from cell idx (its exact name, or the decimal number of an item)
    // and the count from cell idx + 1, or defaultCount when that cell is no
    // integer. Throws an invalid-operation error for a cell pair outside the row
    // or a cell that names no item.
    static Model::Rewards::Reward ParseFromCsv(std::span<const std::string_view> row, int idx, int32_t defaultCount);
};

}  // namespace Core::Utils
