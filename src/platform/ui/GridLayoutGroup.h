#pragma once
// Children in a grid of equal cells, filled from a start corner along a start axis,
// as many columns as fit (or a fixed number of columns or rows).

#include "platform/ui/LayoutGroup.h"

namespace Platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { upperLeft, upperRight, lowerLeft, lowerRight };
    enum class Axis { horizontal, vertical };
    enum class Constraint { flexible, fixedColumnCount, fixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::upperLeft;
    Axis startAxis = Axis::horizontal;
    Constraint constraint = Constraint::flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

}  // namespace Platform
