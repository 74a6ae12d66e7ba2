/*
 * Pairs the enum with a compile-time name table, from which ToString takes the text of a value.
 */
#pragma once
// What Zev is doing.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class ZevState : int32_t { idle = 0, run = 1, cleaning = 2, makingSomething = 3, valetParking = 4 };

inline constexpr auto zevStateNames = Core::Utils::MakeEnumNames<ZevState>({
    {ZevState::idle, "idle"},
    {ZevState::run, "run"},
    {ZevState::cleaning, "cleaning"},
    {ZevState::makingSomething, "makingSomething"},
    {ZevState::valetParking, "valetParking"}
});

// The argument serves only to select the overload by its type; its value is not read.
constexpr const auto& EnumNamesOf(ZevState) { return zevStateNames; }
inline std::string ToString(ZevState value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
