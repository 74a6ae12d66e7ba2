/*
 * Defines the marathon targets and ties each to its text name through one table, which serves the
 * string conversion.
 */
#pragma once
// What a marathon counts in a level.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::AppModule::Happenings::Marathon {

enum class MarathonTarget : int32_t { likes = 0, smiles = 1 };

inline constexpr auto marathonTargetNames = Core::Utils::MakeEnumNames<MarathonTarget>({
    {MarathonTarget::likes, "likes"},
    {MarathonTarget::smiles, "smiles"}
});

// Just the argument's type matters, as it selects this enum's table; the value is unused.
constexpr const auto& EnumNamesOf(MarathonTarget) { return marathonTargetNames; }
inline std::string ToString(MarathonTarget value) { return Core::Utils::EnumToString(value); }

}  // namespace Core::AppModule::Happenings::Marathon
