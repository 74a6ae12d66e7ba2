/*
 * Builds small trees of interface objects, gives their layout components sizes, runs a rebuild and
 * compares the resulting rectangles with numbers worked out by hand. Group supplies a centred
 * parent on a new canvas and InParent moves a child's rectangle into that parent's space, so
 * expectations read as coordinates around the parent's centre. Some tests rebuild at once through
 * LayoutRebuilder, while others change a size and let pumped frames do the work. The per-frame
 * canvas updates are switched through static calls, so a test that turns them off must turn them
 * on again for the tests after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

// A child's sizes for a layout: min, preferred, flexible (-1 leaves them out).
struct ChildSizes {
    float min = -1, preferred = -1, flexible = -1;
    Vector2 own{50, 50};  // its size when the group does not control it
};

// One row of the table below. `children` and `expected` run in parallel by index, so both need the
// same length.
struct GroupCase {
    const char* name;
    bool vertical;
    bool control, expand;
    std::vector<ChildSizes> children;
    std::vector<Rect> expected;  // in the group's local space (its pivot at its centre)
};

class UiLayoutTest : public UiTest {
protected:
    // Anchors and pivot all sit at the centre, so `size` is the group's real size and its local
    // space runs from -size/2 to +size/2. Each call makes another canvas, which is why the loops
    // below destroy the whole root after a case.
    GameObject& Group(Vector2 size) {
        GameObject& canvas = MakeCanvas();
        return Child(canvas, "Group", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size).gameObject();
    }
    // rect() is measured from the child's own pivot, so adding the pivot's local position gives
    // parent coordinates. A 50 x 80 child with a centred pivot at (-115, 0) becomes {-140, -40,
    // 50, 80}. Rotation and scale are not considered.
    static Rect InParent(const RectTransform& rect) {
        Rect r = rect.rect();
        Vector3 p = rect.localPosition();
        return {r.x + p.x, r.y + p.y, r.width, r.height};
    }
};

TEST_F(UiLayoutTest, RowsAndColumnsShareTheirRoomByMinPreferredAndFlexible) {
    // A 300 x 100 group with padding 10 all round and spacing 10.
    const GroupCase cases[] = {
        {"fixed sizes, no expansion", false, true, false, {{-1, 50}, {-1, 80}},
         // start at the left; vertical: upper-left alignment puts them at the top
         {{-140, -40, 50, 80}, {-80, -40, 80, 80}}},
        {"flexible takes the rest", false, true, false, {{-1, 50}, {-1, 50, 1}},
         {{-140, -40, 50, 80}, {-80, -40, 220, 80}}},
        {"two flexible share by weight", false, true, false, {{-1, 0, 1}, {-1, 0, 3}},
         {{-140, -40, 67.5f, 80}, {-62.5f, -40, 202.5f, 80}}},
        {"force expand shares equally", false, true, true, {{-1, 40}, {-1, 40}, {-1, 40}},
         {{-140, -40, 86.667f, 80}, {-43.333f, -40, 86.667f, 80}, {53.333f, -40, 86.667f, 80}}},
        {"too little room: between min and preferred", false, true, false, {{100, 200}, {100, 200}},
         {{-140, -40, 135, 80}, {5, -40, 135, 80}}},
        {"own sizes kept without control", false, false, false, {{-1, -1, -1, {30, 20}}, {-1, -1, -1, {40, 30}}},
         {{-140, 20, 30, 20}, {-100, 10, 40, 30}}},
        {"a column from the top", true, true, false, {{-1, 20}, {-1, 30}},
         {{-140, 20, 280, 20}, {-140, -20, 280, 30}}},
    };
    // The padding leaves x from -140 to 140 and y from -40 to 40, a room of 280 x 80. Flexible by
    // weight: 280 - 10 spacing = 270, split 1:3 into 67.5 and 202.5. Too little room: the minimums
    // need 210 and the preferred sizes 410, so 280 lies 0.35 of the way and each child gets 100 +
    // 0.35 * 100 = 135. In the column the first child spans 40 down to 20, and the second starts
    // 10 lower and ends at -20.
    for (const GroupCase& c : cases) {
        GameObject& group = Group({300, 100});
        HorizontalOrVerticalLayoutGroup* layout;
        if (c.vertical) layout = group.AddComponent<VerticalLayoutGroup>();
        else layout = group.AddComponent<HorizontalLayoutGroup>();
        // The same 10 on all four sides, so the order of the padding's fields does not matter in
        // this test.
        layout->padding = {10, 10, 10, 10};
        layout->spacing = 10;
        // One flag drives both axes. With it off the children keep `own`, and the group only
        // places them: a 30 x 20 child under the top edge at 40 gets y = 20.
        layout->childControlWidth = layout->childControlHeight = c.control;
        // The cross axis is filled; `expand` is about the main axis.
        layout->childForceExpandWidth = c.vertical ? true : c.expand;
        // The mirror of the line above it: a row stretches its children to the full 80 of height,
        // a column to the full 280 of width, whatever the case says about expanding.
        layout->childForceExpandHeight = c.vertical ? c.expand : true;
        std::vector<RectTransform*> kids;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            auto& kid = Child(group, "Child" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, c.children[i].own);
            // Only sizes along the main axis are written. Across it the element keeps its
            // defaults, and the expected 80 or 280 comes from the forced expansion.
            auto* element = kid.gameObject().AddComponent<LayoutElement>();
            (c.vertical ? element->minHeight : element->minWidth) = c.children[i].min;
            if (c.vertical) element->preferredHeight = c.children[i].preferred, element->flexibleHeight = c.children[i].flexible;
            else element->preferredWidth = c.children[i].preferred, element->flexibleWidth = c.children[i].flexible;
            kids.push_back(&kid);
        }
        // Rebuilds without a frame, so the rectangles can be read straight away.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
        for (std::size_t i = 0; i < kids.size(); ++i)
            ExpectRect(InParent(*kids[i]), c.expected[i], std::string(c.name) + " child " + std::to_string(i));
        // Group put this case's canvas at the root, so destroying the root takes the group and its
        // children along and the next case starts without them.
        GameObject::DestroyImmediate(&group.transform().root().gameObject());
    }
}

TEST_F(UiLayoutTest, AChildSpreadAcrossItsGroupGetsItsPlaceAtTheFirstPass) {
    // A column's slot as the templates write it: anchored along the column's top edge.
    GameObject& group = Group({120, 300});
    auto* column = group.AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandHeight = false;
    // Anchors from (0, 1) to (1, 1) tie the slot's width to the group's: a sizeDelta of 0 already
    // means 120 wide. A layout that wrote the size before settling the anchors could be off by the
    // parent's width, and only come right once the anchors had changed.
    auto& slot = Child(group, "Slot", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100});
    slot.gameObject().AddComponent<LayoutElement>()->preferredHeight = 100;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    // The column's top edge is at 150, so a slot 100 high begins at 50. The second rebuild has to
    // give the same rectangle, as a layout that needs two passes to settle would show a wrong
    // frame first.
    ExpectRect(InParent(slot), {-60, 50, 120, 100}, "the first pass");
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
    ExpectRect(InParent(slot), {-60, 50, 120, 100}, "the next pass");
}

// Checks three cells per case, since the first fixes the block's corner, the second the column
// step and the last the row step.
TEST_F(UiLayoutTest, GridFillsRowsAndAlignsTheBlock) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        TextAnchor alignment;
        int count;
        std::vector<Vector2> expectedCentres;  // of the first, second and last child
    };
    const Case cases[] = {
        // 230 wide: two 100-wide cells with spacing 10 fit per row.
        {"flexible, upper left", GridLayoutGroup::Constraint::flexible, TextAnchor::upperLeft, 5,
         {{-60, 100}, {50, 100}, {-60, -120}}},
        {"three fixed columns, centred", GridLayoutGroup::Constraint::fixedColumnCount, TextAnchor::upperCenter, 4,
         {{-110, 100}, {0, 100}, {-110, -10}}},
    };
    // Flexible: 230 - 10 padding leaves 220, enough for 100 + 10 + 100 but not for a third cell.
    // Five cells make three rows, so the last is in the first column at 100 - 2 * 110 = -120.
    // Three fixed columns are 320 wide, more than the 220 available; centring lets them stick out
    // equally on both sides, with the first centre at -160 + 50 = -110.
    for (const Case& c : cases) {
        GameObject& group = Group({230, 300});
        auto* grid = group.AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->padding = {5, 5, 0, 0};
        grid->constraint = c.constraint;
        // Set in both cases, yet the flexible one still expects two columns: the count matters
        // only under a fixed constraint.
        grid->constraintCount = 3;
        grid->childAlignment = c.alignment;
        std::vector<RectTransform*> kids;
        // The cells start at 10 x 10 so that the width of 100 checked below can only come from the
        // grid.
        for (int i = 0; i < c.count; ++i) kids.push_back(&Child(group, "Cell" + std::to_string(i), {}, {}, {0.5f, 0.5f}, {10, 10}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(group));
        RectTransform* picks[3] = {kids[0], kids[1], kids.back()};
        for (int k = 0; k < 3; ++k) {
            Rect r = InParent(*picks[k]);
            EXPECT_NEAR(r.center().x, c.expectedCentres[std::size_t(k)].x, 0.01) << c.name << " " << k;
            EXPECT_NEAR(r.center().y, c.expectedCentres[std::size_t(k)].y, 0.01) << c.name << " " << k;
            EXPECT_FLOAT_EQ(r.width, 100);
        }
        // Axis 1 is the vertical one. Three rows need 3 * 100 + 2 * 10 = 320, two rows 210, with
        // no vertical padding.
        EXPECT_FLOAT_EQ(grid->totalPreferredSize(1), c.constraint == GridLayoutGroup::Constraint::flexible ? 320 : 210);
        GameObject::DestroyImmediate(&group.transform().root().gameObject());
    }
}

TEST_F(UiLayoutTest, FittersSizeToContentAndRebuildsReachTheOuterLayouts) {
    // A column of two rows; each row fits its children's preferred widths, and the
    // column its rows' heights.
    GameObject& column = Group({400, 10});
    auto* vertical = column.AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 5;
    vertical->childForceExpandHeight = false;
    // Only the height is fitted, so the column stays 400 wide however narrow its rows are.
    column.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::preferredSize;
    std::vector<LayoutElement*> cells;
    for (int row = 0; row < 2; ++row) {
        auto& r = Child(column, "Row" + std::to_string(row), {}, {}, {0.5f, 0.5f}, {});
        auto* horizontal = r.gameObject().AddComponent<HorizontalLayoutGroup>();
        horizontal->childForceExpandWidth = false;
        for (int k = 0; k < 2; ++k) {
            auto* e = Child(r.gameObject(), "Cell" + std::to_string(k), {}, {}, {0.5f, 0.5f}, {}).gameObject().AddComponent<LayoutElement>();
            e->preferredWidth = 60;
            // Cells in the first row are 40 high and those in the second 50, so a mix-up between
            // the rows would show in the sum.
            e->preferredHeight = 40 + 10 * float(row);
            cells.push_back(e);
        }
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 40 + 5 + 50);
    // Across a column the widest row counts, not the sum: each row prefers 60 + 60 = 120.
    EXPECT_FLOAT_EQ(vertical->totalPreferredSize(0), 120);

    // A leaf grows: marking it rebuilds the whole column before the frame is drawn.
    cells[0]->preferredHeight = 100;
    // The mark is set on a cell two levels below the column, yet the outer fitter must change as
    // well. The row's height becomes the larger of 100 and 40.
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform&>(cells[0]->transform()));
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1);
    pump.Frames(1);
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 100 + 5 + 50);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);

    // A new child is noticed by its group.
    auto* extra = Child(column, "Row2", {}, {}, {0.5f, 0.5f}, {}).gameObject().AddComponent<LayoutElement>();
    // The test sets no mark for the new child. Its height is assigned before the frame runs, so
    // the rebuild already sees 30.
    extra->preferredHeight = 30;
    pump.Frames(1);
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 100 + 5 + 50 + 5 + 30);
}

TEST_F(UiLayoutTest, TextsGiveTheirMeasuredSizeToFitters) {
    GameObject& canvas = MakeCanvas();
    auto& label = Child(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto* text = label.gameObject().AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("Hello");
    auto* fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::preferredSize;
    // The label has no layout group around it; the fitter alone replaces its 10 x 10 size in the
    // frame.
    pump.Frames(1);
    EXPECT_NEAR(label.rect().width, text->PreferredWidth(), 0.01);
    EXPECT_GT(label.rect().width, 40);
    // 1000 is far wider than the word, so this is the height of a single line, about 20 * 1.16 =
    // 23.2.
    EXPECT_NEAR(label.rect().height, text->HeightForWidth(1000), 0.01);
    EXPECT_NEAR(label.rect().height, 20 * 1.16f, 1);
    float shortWidth = label.rect().width;
    text->SetText("Hello, wide world");
    // SetText and one frame must be enough to fit the label again, as no rebuild is marked here.
    pump.Frames(1);
    EXPECT_GT(label.rect().width, shortWidth * 2);
}

}  // namespace

// With per-frame updates off, marks wait: the column's stays pending, while that of a destroyed
// object is dropped so that no later rebuild reaches it.
TEST_F(UiLayoutTest, FramesThatDrawNothingLayOutNothingAndKeepOnlyTheMarksOfObjectsThatStay) {
    GameObject& column = Group({400, 10});
    column.AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    column.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::preferredSize;
    auto* cell = Child(column, "Cell", {}, {}, {0.5f, 0.5f}, {}).gameObject().AddComponent<LayoutElement>();
    cell->preferredHeight = 40;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    ASSERT_FLOAT_EQ(RectOf(column).rect().height, 40);
    GameObject& other = Group({100, 10});
    other.AddComponent<VerticalLayoutGroup>();

    // A destructor does the resetting so that it also happens when the test leaves early, for
    // instance on a failed cast.
    struct UpdatesBackOn {
        ~UpdatesBackOn() { Canvas::SetUpdateEachFrame(true); }
    } backOn;
    Canvas::SetUpdateEachFrame(false);
    cell->preferredHeight = 70;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform&>(cell->transform()));
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(other));
    // Destroyed while its mark is still pending; the frames below have to remove both.
    GameObject::Destroy(&other);
    pump.Frames(3);
    // 40 shows that no layout ran, and the single pending mark is the column's.
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 40);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1);

    // Asked for, the canvases are still brought up to date; and the frames again once on.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 70);
    Canvas::SetUpdateEachFrame(true);
    cell->preferredHeight = 90;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform&>(cell->transform()));
    pump.Frames(1);
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 90);
}
