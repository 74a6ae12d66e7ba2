/*
 * Pairs each level goal with its text name in one compile-time table, which EnumNamesOf hands out
 * by enum type.
 */
#pragma once
// What a level asks the player to reach.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Level {

enum class GoalType : int32_t { guests = 0, coins = 1, likes = 2, smiles = 3, rooms = 4 };

// The names are written by hand, so a new goal needs an entry here as well.
inline constexpr auto goalTypeNames = Core::Utils::MakeEnumNames<GoalType>({
    {GoalType::guests, "guests"},
    {GoalType::coins, "coins"},
    {GoalType::likes, "likes"},
    {GoalType::smiles, "smiles"},
    {GoalType::rooms, "rooms"}
});

constexpr const auto& EnumNamesOf(GoalType) { return goalTypeNames; }
inline std::string ToString(GoalType value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Level
