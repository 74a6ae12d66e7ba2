#pragma once
// How a flexible tooltip sits against its source: the side of the body its arrow is
// on (Top: the arrow above the body, so the tooltip lies below the source), the shift
// of the arrow point, and whether the side may change when the tooltip does not fit.

#include <cstdint>

#include "platform/math/Vector.h"

namespace Core::UI::Pref::Tooltips {

enum class TooltipArrowDirection : int32_t { Top = 0, Left = 1, Right = 2, Bottom = 3 };

struct FlexibleTooltipData {
    // Shift of the arrow point from its place on the source.
    Platform::Vector2 offset;
    // Sideways shift of the body against the arrow; only with freezeArrowDirection and
    // when its magnitude exceeds 0.5.
    float arrowOffset = 0;
    // `offset` is in the arrow's frame (turned with the direction), not screen axes.
    bool offsetIsRelative = false;
    // Keep the requested direction even when the tooltip does not fit.
    bool freezeArrowDirection = false;
    TooltipArrowDirection arrowDirection = TooltipArrowDirection::Top;
    bool showArrow = true;
};

}  // namespace Core::UI::Pref::Tooltips
