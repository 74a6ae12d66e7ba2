#pragma once
// The states of a room; the running level keeps its rooms in the same values.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class RoomState : int32_t { clean = 0, reserved = 1, occupied = 2, guestOrder = 3, dirty = 4, cleaning = 5 };

inline constexpr auto roomStateNames = Core::Utils::MakeEnumNames<RoomState>({
    {RoomState::clean, "clean"},
    {RoomState::reserved, "reserved"},
    {RoomState::occupied, "occupied"},
    {RoomState::guestOrder, "guestOrder"},
    {RoomState::dirty, "dirty"},
    {RoomState::cleaning, "cleaning"}
});

constexpr const auto& EnumNamesOf(RoomState) { return roomStateNames; }
inline std::string ToString(RoomState value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
