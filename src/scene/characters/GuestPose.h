#pragma once
// Whether a guest stands or sits where it waits.

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace World::Hotel::Characters {

enum class GuestPose : int32_t { standing = 0, sitting = 1 };

inline constexpr auto guestPoseNames = ::Core::Utils::MakeEnumNames<GuestPose>({
    {GuestPose::standing, "standing"},
    {GuestPose::sitting, "sitting"},
});

constexpr const auto& EnumNamesOf(GuestPose) { return guestPoseNames; }

}  // namespace World::Hotel::Characters
