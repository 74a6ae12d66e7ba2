#pragma once
// Spreads its children at equal horizontal steps along the upper half of an ellipse as
// wide and high as its rectangle (the lower half with a lower child alignment). The
// arc is divided for at least `reservedCount` children, so fewer take its middle part.

#include "platform/ui/LayoutGroup.h"

namespace View::Components::Layouts {

class ArcLayout : public Platform::LayoutGroup {
public:
    int reservedCount = 5;
    // Inactive children are skipped (else every rect child has a slot).
    bool onlyLayoutVisible = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    // Places the children now.
    void Arrange();

protected:
    void OnEnable() override;
};

}  // namespace View::Components::Layouts
