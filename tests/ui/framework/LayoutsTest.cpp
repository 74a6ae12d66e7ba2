// The game's own layouts: the arc of icons, the grid whose last incomplete line is
// centred, and the side buttons' column that scrolls only with more than two shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiFixture.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/layouts/ArcLayout.h"
#include "ui/framework/layouts/GridLayoutGroupTailCentering.h"
#include "ui/framework/layouts/RightScreenButtonsScroll.h"

using namespace Platform;
using View::Components::Layouts::ArcLayout;
using Grid = View::Components::Layouts::GridLayoutGroupTailCentering;

namespace {

class LayoutsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas();
    }
    GameObject* canvas = nullptr;
};

// In the arc test this is a local position with y upwards; in the grid test it is a distance from
// the top-left corner with y downwards.
struct Point {
    float x, y;
};

TEST_F(LayoutsTest, TheArcSpreadsItsChildrenOverTheMiddleOfTheHalfEllipse) {
    struct Case {
        const char* what;
        int active, inactive;
        bool onlyVisible;
        TextAnchor alignment;
        std::vector<Point> expected;  // the counted children, in order
    };
    // The 400 x 100 box gives half axes of 200 and 50. Along x the slots are evenly spaced, while
    // y follows the sine of evenly spaced angles: with five slots x steps by 100 and the second
    // one is at 50 * sin 45° = 35.355. Three children take the slots at 45°, 90° and 135° of those
    // five. With seven the angle step is 30° and the x step 66.667, so the second child stands at
    // (-133.333, 25).
    const Case cases[] = {
        {"five children fill the reserved arc", 5, 0, true, TextAnchor::middleCenter,
         {{-200, 0}, {-100, 35.355f}, {0, 50}, {100, 35.355f}, {200, 0}}},
        {"three take its middle part", 3, 0, true, TextAnchor::middleCenter, {{-100, 35.355f}, {0, 50}, {100, 35.355f}}},
        {"a lower alignment bends it down", 3, 0, true, TextAnchor::lowerCenter,
         {{-100, -35.355f}, {0, -50}, {100, -35.355f}}},
        {"hidden children are skipped", 3, 2, true, TextAnchor::middleCenter, {{-100, 35.355f}, {0, 50}, {100, 35.355f}}},
        {"or counted when asked", 3, 2, false, TextAnchor::middleCenter,
         {{-200, 0}, {-100, 35.355f}, {0, 50}, {100, 35.355f}, {200, 0}}},
        {"more children than reserved divide the arc further", 7, 0, true, TextAnchor::upperLeft,
         {{-200, 0}, {-133.333f, 25}, {-66.667f, 43.301f}, {0, 50}, {66.667f, 43.301f}, {133.333f, 25}, {200, 0}}},
        {"a single slot sits at the top instead of dividing by zero", 1, 0, true, TextAnchor::middleCenter, {{0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = Child(*canvas, "Arc", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
        std::vector<RectTransform*> counted;
        // The hidden ones come first, so that a slip in skipping them shows.
        for (int i = 0; i < c.inactive + c.active; ++i) {
            // The corner anchors and pivot differ on purpose from the centred ones checked below,
            // so those checks show that the layout sets them.
            RectTransform& child = Child(rect.gameObject(), "Icon" + std::to_string(i), {0, 1}, {0, 1}, {0, 0}, {40, 40});
            const bool hidden = i < c.inactive;
            child.gameObject().SetActive(!hidden);
            // Repeats the layout's counting rule: a hidden child has a slot only when
            // onlyLayoutVisible is off. With three shown and two hidden that makes three or five
            // entries.
            if (!hidden || !c.onlyVisible) counted.push_back(&child);
        }
        auto* arc = rect.gameObject().AddComponent<ArcLayout>();
        arc->onlyLayoutVisible = c.onlyVisible;
        arc->childAlignment = c.alignment;
        // Only the last row reserves a single slot. Spreading slots over the arc divides by their
        // number less one, which would be zero here.
        if (c.active == 1) arc->reservedCount = 1;
        // Rebuilds within the call, so the positions can be read without running a frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        // This has to stop the test, because the loop below uses one index for both lists.
        ASSERT_EQ(counted.size(), c.expected.size());
        for (std::size_t i = 0; i < counted.size(); ++i) {
            EXPECT_NEAR(counted[i]->localPosition().x, c.expected[i].x, 0.01f) << "child " << i;
            EXPECT_NEAR(counted[i]->localPosition().y, c.expected[i].y, 0.01f) << "child " << i;
            EXPECT_EQ(counted[i]->pivot(), (Vector2{0.5f, 0.5f}));
            EXPECT_EQ(counted[i]->anchorMin(), (Vector2{0.5f, 0.5f}));
        }
        GameObject::DestroyImmediate(&rect.gameObject());
    }
}

TEST_F(LayoutsTest, TheGridCentresItsLastIncompleteLine) {
    struct Case {
        const char* what;
        Grid::Corner corner;
        Grid::Axis axis;
        Grid::Constraint constraint;
        int constraintCount;
        int children;
        bool alignTail;
        std::vector<Point> expected;  // left and top of each cell from the grid's top-left corner
    };
    // Cells of 100 x 50 with a spacing of 10 x 4: a step of 110 across, 54 down.
    using C = Grid::Corner;
    using A = Grid::Axis;
    using K = Grid::Constraint;
    // The tail moves by half the room of its missing cells. Ten cells in four columns leave two in
    // the last row and two missing, so it shifts by 2 * 110 / 2 = 110 and starts at x 110. Filling
    // columns of three with four cells leaves one in the last column and two missing, a shift of 2
    // * 54 / 2 = 54 down.
    const Case cases[] = {
        {"four columns, ten cells: the last two centred under the rows above", C::UpperLeft, A::Horizontal,
         K::FixedColumnCount, 4, 10, true,
         {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 54}, {110, 54}, {220, 54}, {330, 54}, {110, 108}, {220, 108}}},
        {"the same without centring keeps them at the left", C::UpperLeft, A::Horizontal, K::FixedColumnCount, 4, 10,
         false, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 54}, {110, 54}, {220, 54}, {330, 54}, {0, 108}, {110, 108}}},
        {"five columns, three cells: one line that starts a step in", C::UpperLeft, A::Horizontal, K::FixedColumnCount,
         5, 3, true, {{110, 0}, {220, 0}, {330, 0}}},
        {"a full last line does not move", C::UpperLeft, A::Horizontal, K::FixedColumnCount, 3, 6, true,
         {{0, 0}, {110, 0}, {220, 0}, {0, 54}, {110, 54}, {220, 54}}},
        {"filling columns first centres the last column downwards", C::UpperLeft, A::Vertical, K::FixedRowCount, 3, 4,
         true, {{0, 0}, {0, 54}, {0, 108}, {110, 54}}},
        {"from the right the tail still shifts towards increasing x", C::UpperRight, A::Horizontal, K::FixedColumnCount,
         4, 6, true, {{330, 0}, {220, 0}, {110, 0}, {0, 0}, {440, 54}, {330, 54}}},
    };
    // In the row from the right the two tail cells would stand at 330 and 220. The shift is added
    // to x whatever the corner, giving 440 and 330, so the first one lies beyond the right edge of
    // the full row, which is at 430.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = Child(*canvas, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 400});
        std::vector<RectTransform*> cells;
        // The cells start centred at 10 x 10, so the size checks below pass only if the layout has
        // resized them to its cell size.
        for (int i = 0; i < c.children; ++i)
            cells.push_back(&Child(rect.gameObject(), "Cell" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {10, 10}));
        auto* grid = rect.gameObject().AddComponent<Grid>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 4});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraintCount);
        grid->alignTailToCenter = c.alignTail;
        LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        const Rect box = OnScreen(rect);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Rect cell = OnScreen(*cells[i]);
            EXPECT_NEAR(cell.x - box.x, c.expected[i].x, 0.01f) << "cell " << i;
            // Screen y grows upwards, so the top edge is yMax, and subtracting the cell's from the
            // box's gives the distance downwards.
            EXPECT_NEAR(box.yMax() - cell.yMax(), c.expected[i].y, 0.01f) << "cell " << i;
            EXPECT_NEAR(cell.width, 100, 0.01f);
            EXPECT_NEAR(cell.height, 50, 0.01f);
        }
        // Each row builds its own grid, and removing it keeps the canvas empty for the next.
        GameObject::DestroyImmediate(&rect.gameObject());
    }
}

TEST_F(LayoutsTest, TheGridAsksForTheRoomOfItsLines) {
    RectTransform& rect = Child(*canvas, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 400});
    for (int i = 0; i < 10; ++i) Child(rect.gameObject(), "Cell" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* grid = rect.gameObject().AddComponent<Grid>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 4});
    grid->SetConstraint(Grid::Constraint::FixedColumnCount);
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1) << "at least one column";
    grid->SetConstraintCount(4);
    // Left and right together add 10 to the width, top and bottom add 4 to the height.
    grid->padding = {5, 5, 2, 2};
    // The input is calculated directly, width and then height, because the test reads the sizes
    // asked for and needs no cell placed.
    grid->CalculateLayoutInput(0);
    grid->CalculateLayoutInput(1);
    // Four columns take 4 * 110 less the one spacing that follows no cell, plus the padding: 440.
    EXPECT_FLOAT_EQ(grid->totalPreferredSize(0), 10 + 4 * 110 - 10);
    // Ten cells in four columns need three lines: 3 * 54 less one spacing of 4, plus 4 of padding,
    // is 162.
    EXPECT_FLOAT_EQ(grid->totalPreferredSize(1), 4 + 3 * 54 - 4);
    EXPECT_FLOAT_EQ(grid->totalFlexibleSize(0), -1);
}

TEST_F(LayoutsTest, TheSideButtonsScrollOnlyWithMoreThanTwoShown) {
    RectTransform& view = Child(*canvas, "Side", {1, 0}, {1, 1}, {1, 0.5f}, {160, 0});
    // The content starts 80 below the top and 4 to the side, so the first check can tell that y
    // was changed and x was kept.
    RectTransform& content = Child(view.gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 600}, {4, -80});
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->content = &content;
    auto* side = view.gameObject().AddComponent<View::Components::RightScreenButtonsScroll>();
    side->scrollRect = scroll;
    side->content = &content;
    for (int i = 0; i < 3; ++i) {
        RectTransform& icon = Child(content.gameObject(), "Icon" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {120, 120});
        // The third icon is in the list but hidden: it is the number shown that decides, not the
        // length of the list.
        icon.gameObject().SetActive(i < 2);
        side->icons.push_back(&icon.gameObject());
    }
    // With two shown the scroll is switched off and the column is put at a fixed height of -3, so
    // it cannot be left scrolled halfway.
    side->MaybeEnableScrolling();
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(content.anchoredPosition(), (Vector2{4, -3}));

    side->icons[2]->SetActive(true);
    // Moved away from the resting height by hand; if the call reset the position here as well, the
    // last check would find -3.
    content.SetAnchoredPosition({4, -50});
    side->MaybeEnableScrolling();
    EXPECT_TRUE(scroll->enabled());
    EXPECT_EQ(content.anchoredPosition(), (Vector2{4, -50})) << "a scrolling column keeps its place";
}

}  // namespace
