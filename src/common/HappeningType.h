/*
 * Defines the live-event kinds and the table of their text names, which EnumNamesOf selects by the
 * argument's type, whatever its value.
 */
#pragma once
// The kinds of live event, read by name from the live-event definitions.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Happenings {

enum class HappeningType : int32_t { unsupported = 0, marathon = 1, goldKitty = 2, seasonPass = 3, cascade = 4 };

// Keep an entry for each enumerator. Zero is unsupported, so a value-initialised HappeningType
// names no real event.
inline constexpr auto happeningTypeNames = Core::Utils::MakeEnumNames<HappeningType>({
    {HappeningType::unsupported, "unsupported"},
    {HappeningType::marathon, "marathon"},
    {HappeningType::goldKitty, "goldKitty"},
    {HappeningType::seasonPass, "seasonPass"},
    {HappeningType::cascade, "cascade"}
});

constexpr const auto& EnumNamesOf(HappeningType) { return happeningTypeNames; }
inline std::string ToString(HappeningType value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Happenings
