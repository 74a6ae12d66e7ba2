#pragma once
// Children in a row (horizontal) or a column (vertical, from the top), `spacing`
// apart. With control of the child size a child gets between its minimum and
// preferred size as room allows, plus its share of what is left by its flexible size
// (force-expand counts every child as flexible 1); without it the children keep
// their sizes and only move.

#include "platform/ui/LayoutGroup.h"

namespace Platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Platform
