// The admin drawing's widget kit over the scripted GUI: numbers read from text fields,
// the fields' edits and their "apply", the fold-out sections and choice lists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "admin/gui/Fields.h"
#include "admin/gui/GUIScale.h"
#include "admin/gui/GUITools.h"
#include "platform/camera/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"

namespace {

using namespace View::Components::ImmediateGUI;

// Installs the scripted GUI as the backend before each test and takes it out afterwards, because
// the backend is held as a plain pointer to a member that dies with the fixture.
class WidgetKitTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Gui::SetBackend(&gui); }
    void TearDown() override { Platform::Gui::SetBackend(nullptr); }

    // One pass of the drawing.
    template <class F>
    void Pass(F draw) {
        // The tests queue a press or typed text first and then run a pass, so the widgets meet
        // that input while they are drawn.
        gui.BeginFrame(0);
        draw();
        gui.EndFrame();
    }

    Platform::ScriptedGui gui;
};

TEST(GUIToolsTest, NumbersFromTextFields) {
    // A trailing minus flips the sign, so "12-" gives -12 and "-12-" gives 12 again. Outer spaces
    // are ignored, while a lone minus, stray letters, a number too big for an int and missing text
    // all give 0.
    struct Case {
        std::optional<std::string> text;
        int value;
    } cases[] = {
        {"12", 12}, {"12-", -12}, {"-12-", 12}, {"-", 0},          {"abc", 0}, {"12a", 0},
        {"99999999999", 0},       {" 7 ", 7},   {std::nullopt, 0}, {"", 0},    {"-2147483648", -2147483648},
    };
    for (const Case& c : cases) EXPECT_EQ(GUITools::ToIntOrZero(c.text), c.value) << c.text.value_or("<none>");
    // Zero counts as no number here, so a caller cannot tell a typed "0" from text that does not
    // parse.
    EXPECT_EQ(GUITools::ToIntOptional("0"), std::nullopt);
    EXPECT_EQ(GUITools::ToIntOptional("7"), 7);
}

TEST(GUIScaleTest, OneUnitIsDpiOver160AtLeastOnePixel) {
    // 480 / 160 gives 3 and 320 / 160 gives 2, while 120 / 160 = 0.75 and a dpi of 0 are raised to
    // 1.
    const std::pair<float, float> cases[] = {{480, 3}, {120, 1}, {0, 1}, {320, 2}};
    for (const auto& [dpi, scale] : cases) {
        Platform::Screen::SetDpi(dpi);
        EXPECT_FLOAT_EQ(GUIScale::Default.GetScale(), scale) << dpi;
    }
    // The dpi is set through a static call and would otherwise carry over into later tests.
    Platform::Screen::Reset();
}

TEST_F(WidgetKitTest, AnIntFieldAppliesItsParsedEditAfterClearingIt) {
    IntField field("Coins");
    int value = 5;
    std::vector<std::optional<std::string>> dirtyInCallback;
    const auto draw = [&] {
        field.RenderField(value, [&](int v) {
            // Records the pending edit as it stands during the call; an empty entry proves the
            // field cleared it before calling back.
            dirtyInCallback.push_back(field.dirty);
            value = v;
        });
    };
    Pass(draw);
    EXPECT_FALSE(gui.Drew("button apply"));  // nothing edited
    gui.Type("Coins/value", "12x");
    Pass(draw);
    EXPECT_TRUE(gui.Drew("button apply (disabled)"));
    // The button is drawn disabled for "12x", so this press must leave the value at 5.
    gui.Press("Coins/apply");
    Pass(draw);
    EXPECT_EQ(value, 5);
    gui.Type("Coins/value", "12");
    Pass(draw);
    gui.Press("Coins/apply");
    Pass(draw);
    EXPECT_EQ(value, 12);
    // One entry only: the refused press on "12x" made no call.
    ASSERT_EQ(dirtyInCallback.size(), 1u);
    EXPECT_EQ(dirtyInCallback[0], std::nullopt);
    // Typed back to the shown value: no button, the edit stays.
    gui.Type("Coins/value", "12");
    Pass(draw);
    EXPECT_FALSE(gui.Drew("button apply"));
}

TEST_F(WidgetKitTest, AnUntouchedFieldWithItsButtonAppliesTheValueItShows) {
    // The last argument keeps the button there without an edit, and pressing it hands over the 40
    // passed in.
    IntField field("Level", std::nullopt, true);
    std::optional<int> applied;
    const auto draw = [&] { field.RenderField(40, [&](int v) { applied = v; }); };
    Pass(draw);
    ASSERT_TRUE(gui.Drew("button apply"));
    gui.Press("Level/apply");
    Pass(draw);
    EXPECT_EQ(applied, 40);
}

TEST_F(WidgetKitTest, AToggleWithAutoApplyCallsBackInThePassOfTheClick) {
    // The last argument makes the toggle call back without an apply button.
    BoolField field("Sound", std::nullopt, false, true);
    bool value = false;
    int calls = 0;
    const auto draw = [&] {
        field.RenderField(value, "on", [&](bool v) {
            value = v;
            ++calls;
        });
    };
    Pass(draw);
    EXPECT_EQ(calls, 0);
    gui.Press("on");
    Pass(draw);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(value);
}

TEST_F(WidgetKitTest, AnIntArrayFieldReadsCommaSeparatedNumbers) {
    IntArrayField field("Ids");
    std::vector<int> value{1, 2};
    const auto draw = [&] { field.RenderTextField(value, [&](std::vector<int> v) { value = std::move(v); }); };
    Pass(draw);
    EXPECT_EQ(gui.FieldText("Ids/value"), "1, 2");
    gui.Type("Ids/value", " 4 ,5");
    Pass(draw);
    gui.Press("Ids/apply");
    Pass(draw);
    EXPECT_EQ(value, (std::vector<int>{4, 5}));
    // An empty item between commas spoils the whole text; it is not skipped to give 4 and 5.
    gui.Type("Ids/value", "4,,5");
    Pass(draw);
    EXPECT_TRUE(gui.Drew("button apply (disabled)"));
}

TEST_F(WidgetKitTest, ADropdownTakesTheFirstItemForAnUnknownValueAndFoldsOnAChoice) {
    std::string current = "zzz";
    bool opened = false;
    const std::vector<std::string> items{"guests", "coins"};
    const auto draw = [&] { GUITools::Dropdown(items, current, opened, 100, 10, false); };
    Pass(draw);
    EXPECT_EQ(current, "guests");
    EXPECT_TRUE(gui.Drew("button [+] guests"));
    gui.Press("[+] guests");
    // The first pass takes the press, the second draws the list unfolded.
    Pass(draw);
    Pass(draw);
    EXPECT_TRUE(gui.Drew("button guests \u2713"));
    gui.Press("1/coins");
    Pass(draw);
    EXPECT_EQ(current, "coins");
    EXPECT_FALSE(opened);

    std::string undefined = "zzz";
    // With true as the last argument an unknown value is kept and shown as undefined instead of
    // being replaced by the first item.
    Pass([&] { GUITools::Dropdown(items, undefined, opened, 100, 10, true); });
    EXPECT_EQ(undefined, "zzz");
    EXPECT_TRUE(gui.Drew("button [+] <undefined>"));
}

TEST_F(WidgetKitTest, AnIntListGrowsAndShrinks) {
    std::vector<int> items;
    const auto draw = [&] { GUITools::FieldListInt(items, 40, true); };
    gui.Press("+");
    Pass(draw);
    EXPECT_EQ(items, std::vector<int>{0});
    Pass(draw);
    // The trailing minus works here too, and the item changes in the same pass, with no apply
    // step.
    gui.Type("0/item", "8-");
    Pass(draw);
    EXPECT_EQ(items, std::vector<int>{-8});
    gui.Press("0/x");
    Pass(draw);
    EXPECT_TRUE(items.empty());
}

}  // namespace
