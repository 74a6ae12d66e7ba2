/*
 * Turns row indices into positions and scroll positions back into rows, by arithmetic on the row
 * count and the two optional label places. RowY adds the label gaps; VisibleRows takes them off
 * again before dividing by the pitch.
 */
#include "ui/popups/marathon/LeaderboardLayout.h"

#include <algorithm>
#include <cmath>

namespace View::Popups::Marathon {

// With placeUp 3 and placeDown 8, row 2 stands at 244, row 3 at 366 + 80 = 446 and row 7 at 854 +
// 160 = 1014.
float LeaderboardLayout::RowY(int32_t idx) const {
    float y = rowPitch * static_cast<float>(idx);
    if (placeUp && idx >= *placeUp) y += leagueLabelHeight;
    if (placeDown && idx + 1 >= *placeDown) y += leagueLabelHeight;
    return y;
}

float LeaderboardLayout::ContentHeight() const {
    return rowPitch * static_cast<float>(rowCount) + (placeUp ? leagueLabelHeight : 0) + (placeDown ? leagueLabelHeight : 0);
}

float LeaderboardLayout::ScrollPosForIdx(int32_t idx, float viewportHeight) const {
    const float inView = viewportHeight / rowPitch;
    const float range = std::max(0.0f, static_cast<float>(rowCount) - inView);
    // All rows fit, so there is nothing to scroll; this also avoids dividing by 0.
    if (range <= 0) return 1;
    return 1 - std::clamp((static_cast<float>(idx) - inView * 0.5f + 0.5f) / range, 0.0f, 1.0f);
}

LeaderboardLayout::Window LeaderboardLayout::VisibleRows(float verticalPosition, float viewportHeight,
                                                          std::optional<int32_t> myIdx) const {
    const float range = std::max(0.0f, ContentHeight() - viewportHeight);
    float top = range * (1 - std::clamp(verticalPosition, 0.0f, 1.0f));
    float bottom = viewportHeight + top;
    const float viewBottom = bottom;
    if (placeUp) {
        const float gapAt = rowPitch * static_cast<float>(*placeUp);
        // With placeUp 3 the gap is at 366: a top of 500 becomes 420, which lies in row 3.
        if (gapAt < top) top -= leagueLabelHeight;
        if (bottom > gapAt) bottom -= leagueLabelHeight;
    }
    if (placeDown) {
        const float gapAt = rowPitch * static_cast<float>(*placeDown - 1);
        if (gapAt < top) top -= leagueLabelHeight;
        if (bottom > gapAt) bottom -= leagueLabelHeight;
    }
    Window window;
    window.topIdx = std::max(0, static_cast<int32_t>(std::floor(top / rowPitch - 1)));
    // An empty table gives -1, below topIdx, so the window holds no rows.
    window.bottomIdx = std::min(rowCount - 1, static_cast<int32_t>(std::floor(bottom / rowPitch)));
    if (myIdx && *myIdx >= 0 && *myIdx < rowCount) {
        // The first row in view, before the window's one row above is kept and clamped.
        const auto firstInView = static_cast<int32_t>(std::floor(top / rowPitch));
        window.showTopSticky = firstInView >= *myIdx;
        // Uses the bottom with its gaps still in, as RowY counts them too.
        window.showBottomSticky = viewBottom < rowPitch + RowY(*myIdx);
    }
    return window;
}

float LeaderboardLayout::SwapStepDuration(int32_t steps) {
    // 4 steps would give 0.5 s and are held to 0.3; 10 steps take 0.2 s each.
    if (steps <= 0) return maxOneSwapDuration;
    return std::min(allSwapsDuration / static_cast<float>(steps), maxOneSwapDuration);
}

}  // namespace View::Popups::Marathon
