#pragma once
// The states of a sleep capsule; the running level keeps its sleep capsules in the same values.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

enum class SleepCapsuleState : int32_t { clean = 0, reserved = 1, occupied = 2, dirty = 3, cleaning = 4 };

inline constexpr auto sleepCapsuleStateNames = Core::Utils::MakeEnumNames<SleepCapsuleState>({
    {SleepCapsuleState::clean, "clean"},
    {SleepCapsuleState::reserved, "reserved"},
    {SleepCapsuleState::occupied, "occupied"},
    {SleepCapsuleState::dirty, "dirty"},
    {SleepCapsuleState::cleaning, "cleaning"}
});

constexpr const auto& EnumNamesOf(SleepCapsuleState) { return sleepCapsuleStateNames; }
inline std::string ToString(SleepCapsuleState value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director
