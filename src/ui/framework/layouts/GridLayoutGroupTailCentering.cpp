/*
 * Measures a grid of equal cells and places it. CalculateLayoutInput gives the wanted width, then
 * the height; SetLayout sizes the children in the horizontal pass and leaves all positions to
 * PlaceCells in the vertical one. A flexible grid's height is worked out from the rectangle's
 * present width, so the width has to be settled first. The loop in PlaceCells carries one piece of
 * state, the start offsets, which move once when an incomplete last line is centred.
 */
#include "ui/framework/layouts/GridLayoutGroupTailCentering.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"

namespace View::Components::Layouts {
namespace {

// The 0.001 keeps a quotient that float rounding left just above a whole number from adding a
// line: 6 by 3 gives 2, 7 by 3 gives 3.
int CeilDiv(int count, int per) { return int(std::ceil(float(count) / float(per) - 0.001f)); }

// How many cells of `cell` + `spacing` fit along `length` less the margins.
int CellsThatFit(float length, float margins, float cell, float spacing) {
    // A step of zero would divide by zero and a negative one would give a negative count.
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell needs no spacing behind it, so one spacing is added to the room: length 320,
    // no margins, cell 100 and spacing 10 give 330 / 110 = 3. The floor of 1 lets callers divide
    // by the result even when not one cell fits.
    return std::max(1, int(std::floor((length - margins + spacing + 0.001f) / (cell + spacing))));
}

// Turns a word of the scene file into the enum value at the same index, so each list of names must
// follow its enum's order, counted from 0. An unknown word throws.
template <typename E, std::size_t N>
auto ByName(std::array<const char*, N> names) {
    return [names](const Platform::SceneFileValue& value, Platform::SceneFileBindContext&) -> E {
        const std::string& text = value.AsText();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) return E(i);
        throw std::invalid_argument("\"" + text + "\" is not a value of this field");
    };
}

}  // namespace

void GridLayoutGroupTailCentering::Register(Platform::ComponentRegistry& registry) {
    using G = GridLayoutGroupTailCentering;
    registry.Add<G>("GridLayoutGroupTailCentering")
        .Extends<Platform::LayoutGroup>()
        .Field("startCorner", &G::m_StartCorner,
               ByName<Corner>(std::array{"upperLeft", "upperRight", "lowerLeft", "lowerRight"}))
        .Field("startAxis", &G::m_StartAxis, ByName<Axis>(std::array{"horizontal", "vertical"}))
        .Field("cellSize", &G::m_CellSize)
        .Field("spacing", &G::m_Spacing)
        .Field("constraint", &G::m_Constraint,
               ByName<Constraint>(std::array{"flexible", "fixedColumnCount", "fixedRowCount"}))
        .Field("constraintCount", &G::m_ConstraintCount)
        .Field("alignTailToCenter", &G::alignTailToCenter);
}

void GridLayoutGroupTailCentering::CalculateLayoutInput(int axis) {
    const int count = int(rectChildren().size());
    // Registration binds the field itself, past the floor in SetConstraintCount, so the floor is
    // applied again before anything is divided by it.
    const int fixed = std::max(1, m_ConstraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (m_Constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (m_Constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        } else {
            // A flexible grid can shrink to one column but prefers a nearly square shape: 7
            // children ask for 3 columns.
            preferredColumns = int(std::ceil(std::sqrt(float(count))));
        }
        auto width = [&](int columns) {
            // There is one gap fewer than there are columns, so the last spacing is taken off.
            return padding.horizontal() + (m_CellSize.x + m_Spacing.x) * float(columns) - m_Spacing.x;
        };
        SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
        return;
    }
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, fixed);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        const int columns = CellsThatFit(rectTransform().rect().width, padding.horizontal(), m_CellSize.x, m_Spacing.x);
        rows = int(std::ceil(float(count) / float(columns)));
    }
    const float height = padding.vertical() + (m_CellSize.y + m_Spacing.y) * float(rows) - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroupTailCentering::SetLayout(int axis) {
    // Sizes in the horizontal pass; both axes are placed in the vertical one, when the
    // width is known.
    if (axis == 0) {
        for (Platform::RectTransform* child : rectChildren()) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    PlaceCells();
}

void GridLayoutGroupTailCentering::PlaceCells() {
    const auto children = rectChildren();
    const int count = int(children.size());
    if (count == 0) return;
    const Platform::Rect r = rectTransform().rect();
    const int fixed = std::max(1, m_ConstraintCount);
    int cellsX = 1, cellsY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellsX = fixed;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellsY = fixed;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        cellsX = CellsThatFit(r.width, padding.horizontal(), m_CellSize.x, m_Spacing.x);
        cellsY = CellsThatFit(r.height, padding.vertical(), m_CellSize.y, m_Spacing.y);
    }
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    const bool byRows = m_StartAxis == Axis::Horizontal;
    const int perLine = byRows ? cellsX : cellsY;
    int usedX = 1, usedY = 1;
    if (byRows) {
        // Only the cells in use count towards the aligned size: 3 children in 5 columns give usedX
        // 3. The count is at least 1 here, which keeps the upper bound of each clamp from falling
        // below its lower one.
        usedX = std::clamp(cellsX, 1, count);
        usedY = std::clamp(cellsY, 1, int(std::ceil(float(count) / float(cellsX))));
    } else {
        usedY = std::clamp(cellsY, 1, count);
        usedX = std::clamp(cellsX, 1, int(std::ceil(float(count) / float(cellsY))));
    }
    const float requiredX = float(usedX) * m_CellSize.x + float(usedX - 1) * m_Spacing.x;
    const float requiredY = float(usedY) * m_CellSize.y + float(usedY - 1) * m_Spacing.y;
    float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
    const int tail = count % perLine;
    const int missing = perLine - tail;
    // Half the room of the missing cells: 7 cells in rows of 3 leave a tail of 1 with 2 missing,
    // so with cell 100 and spacing 10 the shift is 2 * 110 / 2 = 110, and the last cell stands
    // under the middle column.
    const float shiftX = byRows ? float(missing) * (m_CellSize.x + m_Spacing.x) / 2 : 0;
    const float shiftY = byRows ? 0 : float(missing) * (m_CellSize.y + m_Spacing.y) / 2;
    for (int i = 0; i < count; ++i) {
        int px = byRows ? i % perLine : i / perLine;
        int py = byRows ? i / perLine : i % perLine;
        // True once, at the first cell of the tail; the cells after it keep the moved start. A
        // full last line has tail 0 and is not shifted.
        if (tail != 0 && i == count - tail && alignTailToCenter) {
            startX += shiftX;
            startY += shiftY;
        }
        // Mirrored within the used cells: with usedX 3, column 0 becomes 2 and column 2 becomes 0.
        if (fromRight) px = usedX - 1 - px;
        if (fromBottom) py = usedY - 1 - py;
        Platform::RectTransform& child = *children[std::size_t(i)];
        SetChildAlongAxis(child, 0, startX + (m_CellSize.x + m_Spacing.x) * float(px), m_CellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_CellSize.y + m_Spacing.y) * float(py), m_CellSize.y);
    }
}

}  // namespace View::Components::Layouts
