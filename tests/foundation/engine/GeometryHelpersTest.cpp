/*
 * Pins the rectangle, bounds, vector and nullable helpers to worked numbers. The rectangle results
 * are computed while one table is built and compared by a single loop afterwards. A rectangle is
 * x, y, width and height, so moving one edge alone has to change position and size together. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "foundation/engine/BoundsExtensions.h"
#include "foundation/engine/EngineNullable.h"
#include "foundation/engine/RectExtensions.h"
#include "foundation/engine/VectorExtensions.h"

using Core::Utils::Engine::BoundsExtensions;
using Core::Utils::Engine::RectExtensions;
using Platform::Rect;

TEST(RectExtensions, ShiftsResizesAndPlacesRectangles) {
    const Rect r{10, 20, 100, 50};
    struct Case {
        const char* what;
        Rect result;
        Rect expected;
    };
    // The AndResize forms move one edge and hold the opposite one: from x 10 and width 100, a
    // shift of 10 gives x 20 and width 90, and the right edge stays at 110. SetCenter subtracts
    // half the size, 0 - 100 / 2 = -50. Fit scales both sides by the smaller ratio: min(100 / 200,
    // 100 / 100) = 0.5 turns 200 x 100 into 100 x 50.
    const Case cases[] = {
        {"Shift", RectExtensions::Shift(r, 1, 2, 3, 4), {11, 22, 103, 54}},
        {"ShiftX", RectExtensions::ShiftX(r, -5), {5, 20, 100, 50}},
        {"ShiftXAndResize", RectExtensions::ShiftXAndResize(r, 10), {20, 20, 90, 50}},
        {"ShiftYAndResize", RectExtensions::ShiftYAndResize(r, -10), {10, 10, 100, 60}},
        {"Expand", RectExtensions::Expand(r, 5), {5, 15, 110, 60}},
        {"Expand xy", RectExtensions::Expand(r, 5, 1), {5, 19, 110, 52}},
        {"Contract", RectExtensions::Contract(r, 5), {15, 25, 90, 40}},
        {"ResetXY", RectExtensions::ResetXY(r), {0, 0, 100, 50}},
        {"SetWidth", RectExtensions::SetWidth(r, 7), {10, 20, 7, 50}},
        {"SetCenter", RectExtensions::SetCenter(r, 0, 0), {-50, -25, 100, 50}},
        {"SetCenterY", RectExtensions::SetCenterY(r, 100), {10, 75, 100, 50}},
        {"Add grows each edge outwards", RectExtensions::Add(r, {0, 30, 200, 100}), {0, 20, 200, 110}},
        {"Add keeps what already covers", RectExtensions::Add(r, {20, 30, 10, 10}), r},
        {"Fit shrinks to the tighter side", RectExtensions::Fit({0, 0, 200, 100}, 100, 100, false), {0, 0, 100, 50}},
        {"Fit shrinkOnly leaves a fitting one", RectExtensions::Fit({1, 2, 50, 50}, 100, 100, true), {1, 2, 50, 50}},
        {"Fit grows without shrinkOnly", RectExtensions::Fit({1, 2, 50, 50}, 100, 100, false), {1, 2, 100, 100}},
        {"Fit of an empty rectangle", RectExtensions::Fit({1, 2, 0, 0}, 100, 100, false), {1, 2, 0, 0}},
    };
    // The rows share this one check, so the label is what tells which of them failed.
    for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(RectExtensions, IncludesFullyOrByOverlap) {
    const Rect a{0, 0, 10, 10};
    EXPECT_FALSE(RectExtensions::Includes(a, a, true));  // equal right edges do not count
    EXPECT_TRUE(RectExtensions::Includes(a, a, false));
    // A width of 9 ends short of the right edge at 10 and passes, while the height may equal the
    // outer one.
    EXPECT_TRUE(RectExtensions::Includes(a, {0, 0, 9, 10}, true));
    EXPECT_FALSE(RectExtensions::Includes(a, {10, 0, 5, 5}, false));  // touching edges only
    EXPECT_TRUE(RectExtensions::Includes(a, {9, 9, 5, 5}, false));
    EXPECT_FALSE(RectExtensions::Includes(a, {9, 9, 5, 5}, true));
}

TEST(BoundsExtensions, MergeTakesTheOuterMinAndMaxOnEachAxis) {
    auto b1 = Platform::Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    auto b2 = Platform::Bounds::FromMinMax({2, -1, 0}, {3, 0, 5});
    // The corners can mix both boxes: min y -1 comes from the second, max y 1 from the first.
    auto merged = BoundsExtensions::Merge(b1, b2);
    EXPECT_EQ(merged.min(), Platform::Vector3(0, -1, 0));
    EXPECT_EQ(merged.max(), Platform::Vector3(3, 1, 5));
}

TEST(VectorExtensions, ReplaceOneCoordinate) {
    using Core::Utils::Engine::VectorExtensions;
    const Platform::Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::WithX(v, 9), Platform::Vector3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::WithY(v, 9), Platform::Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::WithZ(v, 9), Platform::Vector3(1, 2, 9));
}

TEST(EngineNullable, HoldsAValueOrNoneAndConvertsWithOptional) {
    enum class Direction { left, right };
    using Nullable = Core::Utils::Engine::EngineNullable<Direction>;
    Nullable none;
    EXPECT_FALSE(none.HasValue());
    try {
        (void)none.Value();
        // Ends the test here, so a Value that does not throw cannot pass unnoticed.
        FAIL();
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Serializable nullable object must have a value.");
    }
    Nullable right = Direction::right;
    EXPECT_EQ(right.Value(), Direction::right);
    // The flag decides, even with a value beside it.
    EXPECT_FALSE(Nullable(false, Direction::right).HasValue());
    EXPECT_EQ(std::optional<Direction>(Nullable(std::optional<Direction>{})), std::nullopt);
    // The enumerator left has the underlying value 0, which must still count as a value and not as
    // none.
    EXPECT_EQ(std::optional<Direction>(Nullable(std::optional(Direction::left))), Direction::left);
}
