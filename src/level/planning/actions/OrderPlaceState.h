#pragma once
// The states of a order place; the running level keeps its order places in the same values.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class OrderPlaceState : int32_t { clean = 0, reserved = 1, occupied = 2, guestOrder = 3 };

inline constexpr auto orderPlaceStateNames = Core::Utils::MakeEnumNames<OrderPlaceState>({
    {OrderPlaceState::clean, "clean"},
    {OrderPlaceState::reserved, "reserved"},
    {OrderPlaceState::occupied, "occupied"},
    {OrderPlaceState::guestOrder, "guestOrder"}
});

constexpr const auto& EnumNamesOf(OrderPlaceState) { return orderPlaceStateNames; }
inline std::string ToString(OrderPlaceState value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
