#pragma once
// Where a flexible tooltip goes: the side on which it fits on screen, and where its
// body sits beside the arrow so that the arrow stays within the body and the body
// within its parent. Pure geometry, so that it can be reasoned about by numbers.

#include <vector>

#include "platform/math/Vector.h"
#include "ui/framework/tooltips/FlexibleTooltipData.h"

namespace Core::UI::Pref::Tooltips::TooltipPlacement {

// Sizes and corners in screen space (the wrapper canvas's rectangle from (0, 0)).
struct ScreenMeasures {
    Platform::Vector2 sourceBL, sourceTL, sourceTR, sourceBR;
    Platform::Vector2 screen;  // width, height
    float arrowWidth = 0, arrowHeight = 0, bodyWidth = 0, bodyHeight = 0;
    float arrowPivotX = 0.5f;
};

// The arrow point of a direction and the region where the body can sit with the arrow
// still within its side.
struct Candidate {
    Platform::Vector2 point;
    Platform::Rect region;
};

Candidate CandidateFor(TooltipArrowDirection direction, const ScreenMeasures& m, const FlexibleTooltipData& data);
// The region clipped to the screen holds the body.
bool Fits(const Platform::Rect& region, const ScreenMeasures& m);
// Tried after the requested direction, in order.
std::vector<TooltipArrowDirection> Alternatives(TooltipArrowDirection requested);

struct Choice {
    TooltipArrowDirection direction;
    Platform::Vector2 point;
};
// The requested direction when frozen or when it fits, else the first alternative
// that fits, else the requested one anyway.
Choice ChooseDirection(const ScreenMeasures& m, const FlexibleTooltipData& data);

// Sizes in the local space of the body's parent: the arrow's anchored position, the
// layout sizes of arrow and body, the arrow's pivot x and the edge offsets of the root
// rectangle from its anchors (lower-left and upper-right).
struct LocalMeasures {
    Platform::Vector2 arrowPosition;
    float arrowWidth = 0, arrowHeight = 0, bodyWidth = 0, bodyHeight = 0;
    float arrowPivotX = 0.5f;
    Platform::Vector2 offsetMin, offsetMax;
};

// The body's anchored position: centred away from the arrow, then clamped sideways.
Platform::Vector2 BodyPosition(TooltipArrowDirection direction, const LocalMeasures& m, const FlexibleTooltipData& data);

}  // namespace Core::UI::Pref::Tooltips::TooltipPlacement
