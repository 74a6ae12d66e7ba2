#pragma once
// How the rooms of a hotel are cleaned.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class CleanStrategy : int32_t {
    // Zev carries the hotel's cleaning item to a dirty room.
    common = 0,
    // Cleaning leaves a garbage bag to be taken to the recycling station.
    garbageRecycling = 1
};

inline constexpr auto cleanStrategyNames = Core::Utils::MakeEnumNames<CleanStrategy>({
    {CleanStrategy::common, "common"},
    {CleanStrategy::garbageRecycling, "garbageRecycling"}
});

constexpr const auto& EnumNamesOf(CleanStrategy) { return cleanStrategyNames; }
inline std::string ToString(CleanStrategy value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
