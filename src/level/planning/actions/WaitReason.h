/*
 * Gives each reason for waiting a number and a printable name. The enum and the name table are
 * separate lists that have to be kept in step by hand.
 */
#pragma once
// Why the ideal player waits; it changes only the text of the wait.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director::Actions {

enum class WaitReason : int32_t {
    zevIdle = 0,
    factoryItemSpawn = 1,
    guestSpawnCooldown = 2,
    guestOrderCooldown = 3,
    guestCheckOutCooldown = 4,
    unwantedActionEnds = 5
};

// A new reason needs its own entry here as well as in the enum, with the text that should appear
// in the printed action.
inline constexpr auto waitReasonNames = Core::Utils::MakeEnumNames<WaitReason>({
    {WaitReason::zevIdle, "zevIdle"},
    {WaitReason::factoryItemSpawn, "factoryItemSpawn"},
    {WaitReason::guestSpawnCooldown, "guestSpawnCooldown"},
    {WaitReason::guestOrderCooldown, "guestOrderCooldown"},
    {WaitReason::guestCheckOutCooldown, "guestCheckOutCooldown"},
    {WaitReason::unwantedActionEnds, "unwantedActionEnds"}
});

// The argument only selects this overload by its type; its value is not read.
constexpr const auto& EnumNamesOf(WaitReason) { return waitReasonNames; }
inline std::string ToString(WaitReason value) { return Core::Utils::EnumToString(value); }

}  // namespace Model::Director::Actions
