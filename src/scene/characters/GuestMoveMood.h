#pragma once
// How a guest walks: plainly, happily or angrily.

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace World::Hotel::Characters {

enum class GuestMoveMood : int32_t { neutral = 0, happy = 1, angry = 2 };

inline constexpr auto guestMoveMoodNames = ::Core::Utils::MakeEnumNames<GuestMoveMood>({
    {GuestMoveMood::neutral, "neutral"},
    {GuestMoveMood::happy, "happy"},
    {GuestMoveMood::angry, "angry"},
});

constexpr const auto& EnumNamesOf(GuestMoveMood) { return guestMoveMoodNames; }

}  // namespace World::Hotel::Characters
