#pragma once
// Where the leaderboard's rows stand: a row every 122 units from the content's top,
// an 80 gap holding the league-change label after the last promoted place and another
// before the first demoted place; which rows a scroll position shows (one more above
// the first visible one) and whether the own row's pinned copy shows at the top or the
// bottom edge; the scroll position that centres a row; and how long one
// step of the own row's walk takes.

#include <cstdint>
#include <optional>

namespace View::Popups::Marathon {

struct LeaderboardLayout {
    static constexpr float rowHeight = 116;
    static constexpr float rowPitch = 122;
    static constexpr float leagueLabelHeight = 80;
    static constexpr float allSwapsDuration = 2.0f;
    static constexpr float maxOneSwapDuration = 0.3f;
    static constexpr float scoreAnimDuration = 2.0f;

    int32_t rowCount = 0;
    std::optional<int32_t> placeUp;
    std::optional<int32_t> placeDown;

    // Downward from the content's top.
    float RowY(int32_t idx) const;
    float ContentHeight() const;
    // The vertical position (1 the top, 0 the bottom) that centres the row.
    float ScrollPosForIdx(int32_t idx, float viewportHeight) const;

    struct Window {
        int32_t topIdx = 0;
        int32_t bottomIdx = -1;
        // The own row (myIdx) at or above the view's top edge, or its lower edge below
        // the view's bottom: its copy is pinned there.
        bool showTopSticky = false;
        bool showBottomSticky = false;
    };
    // The rows to have at the vertical position, clamped to the table.
    Window VisibleRows(float verticalPosition, float viewportHeight, std::optional<int32_t> myIdx = std::nullopt) const;

    // min(2 / steps, 0.3) s.
    static float SwapStepDuration(int32_t steps);
};

}  // namespace View::Popups::Marathon
