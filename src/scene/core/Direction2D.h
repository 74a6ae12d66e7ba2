#pragma once
// Which way a figure faces on the hotel floor.

#include <cstdint>

#include "foundation/core/EnumNames.h"

namespace World::Core {

enum class Direction2D : int32_t { left = 0, right = 1 };

inline constexpr auto direction2DNames = ::Core::Utils::MakeEnumNames<Direction2D>({
    {Direction2D::left, "left"},
    {Direction2D::right, "right"},
});

constexpr const auto& EnumNamesOf(Direction2D) { return direction2DNames; }

constexpr Direction2D Opposite(Direction2D dir) {
    return dir == Direction2D::left ? Direction2D::right : Direction2D::left;
}

}  // namespace World::Core
