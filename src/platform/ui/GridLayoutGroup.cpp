/*
 * Arranges children in cells of one size. CalculateLayoutInput reports the space wanted on an
 * axis, and SetLayout later places the children on both axes in the vertical pass. Each works out
 * columns and rows from the constraint on its own, so a change to the formulas in one has to be
 * matched in the other.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/RectTransform.h"

namespace Platform {

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = int(rectChildren().size());
    // At least 1, as it is used as a divisor below.
    const int fixed = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::fixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint == Constraint::fixedRowCount) {
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minColumns = preferredColumns = (count + fixed - 1) / fixed;
        } else {
            // Prefers a nearly square grid: 10 children give 4 columns. No children give 0, which
            // the max below raises to 1.
            preferredColumns = int(std::ceil(std::sqrt(float(count))));
        }
        auto width = [&](int columns) {
            // Every column brings its spacing and the last one's is taken off: 3 columns of 100
            // with spacing 10 take 330 - 10 = 320, plus padding.
            return padding.horizontal() + (cellSize.x + spacing.x) * float(columns) - spacing.x;
        };
        SetLayoutInputForAxis(width(minColumns), width(std::max(minColumns, preferredColumns)), 0, 0);
        return;
    }
    int rows = 1;
    if (constraint == Constraint::fixedColumnCount) {
        rows = (count + fixed - 1) / fixed;
    } else if (constraint == Constraint::fixedRowCount) {
        rows = fixed;
    } else {
        // Uses the current width, so the horizontal size has to be settled before this pass.
        float width = rectTransform().rect().width;
        // One spacing is added because the last column has none, and 0.001 absorbs float error. A
        // width of 320 without padding, with cells of 100 and spacing 10, gives 330.001 / 110, so
        // 3 columns.
        int columns = std::max(1, int(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    }
    float height = padding.vertical() + (cellSize.y + spacing.y) * float(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, 0, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed in the vertical pass, when the width is known.
    if (axis == 0) return;
    const auto children = rectChildren();
    const int count = int(children.size());
    // Also keeps the clamps below valid, since their upper bounds would be 0.
    if (count == 0) return;
    const Rect r = rectTransform().rect();
    const int fixed = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::fixedColumnCount) {
        cellsX = fixed;
        cellsY = (count + fixed - 1) / fixed;
    } else if (constraint == Constraint::fixedRowCount) {
        cellsY = fixed;
        cellsX = (count + fixed - 1) / fixed;
    } else {
        cellsX = std::max(1, int(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cellsY = std::max(1, int(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    const bool byRows = startAxis == Axis::horizontal;
    const int perMainAxis = byRows ? cellsX : cellsY;
    // Lines needed along the other axis, rounded up.
    const int mainLines = (count + perMainAxis - 1) / perMainAxis;
    // Trims the grid to the cells in use, so that alignment works on the filled block: 2 children
    // placed by rows with room for 5 columns count as 2 by 1.
    const int actualX = byRows ? std::clamp(cellsX, 1, count) : std::clamp(cellsX, 1, mainLines);
    const int actualY = byRows ? std::clamp(cellsY, 1, mainLines) : std::clamp(cellsY, 1, count);
    const float requiredX = float(actualX) * cellSize.x + float(actualX - 1) * spacing.x;
    const float requiredY = float(actualY) * cellSize.y + float(actualY - 1) * spacing.y;
    const float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::upperRight || startCorner == Corner::lowerRight;
    const bool fromBottom = startCorner == Corner::lowerLeft || startCorner == Corner::lowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands at x 1, y 1; filling by columns swaps the two
        // formulas.
        int x = byRows ? i % perMainAxis : i / perMainAxis;
        int y = byRows ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the trimmed grid: of 3 columns, 0 becomes 2.
        if (fromRight) x = actualX - 1 - x;
        if (fromBottom) y = actualY - 1 - y;
        SetChildAlongAxis(*children[std::size_t(i)], 0, startX + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(*children[std::size_t(i)], 1, startY + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace Platform
