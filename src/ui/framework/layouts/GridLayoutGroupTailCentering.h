#pragma once
// A grid of equal cells, filled from a start corner along a start axis, whose last,
// incomplete row (or column) can be centred under the full ones. The shift of that
// tail always goes towards increasing x (or downwards), also from the right-hand or
// lower start corners.

#include "platform/ui/LayoutGroup.h"

namespace Platform {
class ComponentRegistry;
}

namespace View::Components::Layouts {

class GridLayoutGroupTailCentering : public Platform::LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    bool alignTailToCenter = true;

    Corner startCorner() const { return m_StartCorner; }
    Axis startAxis() const { return m_StartAxis; }
    Platform::Vector2 cellSize() const { return m_CellSize; }
    Platform::Vector2 spacing() const { return m_Spacing; }
    Constraint constraint() const { return m_Constraint; }
    int constraintCount() const { return m_ConstraintCount; }
    // Each setter marks the layout for a rebuild when the value changes.
    void SetStartCorner(Corner value) { Change(m_StartCorner, value); }
    void SetStartAxis(Axis value) { Change(m_StartAxis, value); }
    void SetCellSize(Platform::Vector2 value) { Change(m_CellSize, value); }
    void SetSpacing(Platform::Vector2 value) { Change(m_Spacing, value); }
    void SetConstraint(Constraint value) { Change(m_Constraint, value); }
    // Stores at least 1.
    void SetConstraintCount(int value) { Change(m_ConstraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    template <class V>
    void Change(V& field, V value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void PlaceCells();

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Platform::Vector2 m_CellSize{100, 100};
    Platform::Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace View::Components::Layouts
