// The GUI pass: the frame loop runs its drawers only while a backend is installed,
// and the scripted backend presses the buttons a test names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPass.h"
#include "platform/gui/ScriptedGui.h"

using namespace Platform;

namespace {

// Owns the scripted backend that tests install by pointer. TearDown uninstalls it before the
// member is destroyed, so the loop is never left with a dangling backend.
class GuiTest : public RuntimeTest {
protected:
    void TearDown() override {
        Gui::SetBackend(nullptr);
        RuntimeTest::TearDown();
    }
    ScriptedGui gui;
};

TEST_F(GuiTest, TheFrameLoopRunsThePassOnlyWhileABackendIsInstalled) {
    int calls = 0;
    auto drawer = GuiPass::Add([&] {
        ++calls;
        Gui::Text("hello");
    });
    pump.Frames(2);
    EXPECT_EQ(calls, 0);

    Gui::SetBackend(&gui);
    pump.Frames(3);
    // Three, not five: the frames without a backend are not made up for.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(gui.passes, 3);
    EXPECT_EQ(gui.lastPass(), (std::vector<std::string>{"text hello"}));

    drawer.Dispose();
    pump.Frames(1);
    EXPECT_EQ(calls, 3);
    // The pass still runs with no drawers, and its empty record replaces the earlier one.
    EXPECT_TRUE(gui.lastPass().empty());

    // Without a backend the door's calls answer nothing.
    Gui::SetBackend(nullptr);
    EXPECT_FALSE(Gui::Button("Win"));
}

TEST_F(GuiTest, APressReachesTheFirstEnabledButtonOfItsLabelInTheNextPassOnly) {
    Gui::SetBackend(&gui);
    std::vector<std::string> pressed;
    bool flag = false;
    auto drawer = GuiPass::Add([&] {
        Gui::BeginPane("Adm", {{8, 8}, {360, 250}, 1, std::nullopt});
        // Drawn first under the same label but disabled, so the press has to skip it and reach the
        // next "Win".
        if (Gui::Button("Win", 90, false)) pressed.push_back("disabled Win");
        if (Gui::Button("Win", 90)) pressed.push_back("Win");
        Gui::SameLine();
        if (Gui::Button("Lose", 90)) pressed.push_back("Lose");
        if (Gui::Checkbox("new", flag)) pressed.push_back(flag ? "new on" : "new off");
        Gui::EndPane();
    });
    // Presses wait for the next pass. One that finds no button there is listed as missed and not
    // kept for later.
    gui.Press("Win");
    gui.Press("new");
    gui.Press("Reset");  // drawn by nobody
    pump.Frames(1);
    // The checkbox flips the flag before it returns true, so the handler already reads the new
    // value.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Win", "new on"}));
    EXPECT_EQ(gui.missedPresses, (std::vector<std::string>{"Reset"}));
    EXPECT_EQ(gui.lastPass(), (std::vector<std::string>{"pane Adm 360x250", "button Win (disabled)", "button Win",
                                                         "same line", "button Lose", "checkbox new on", "end pane"}));
    pump.Frames(1);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(GuiTest, ADrawerRemovedDuringThePassIsNotCalledAfterwards) {
    Gui::SetBackend(&gui);
    std::vector<std::string> calls;
    // Declared ahead of the first drawer, which captures it by reference, and filled in
    // afterwards.
    Subscription second;
    auto first = GuiPass::Add([&] {
        calls.push_back("first");
        second.Dispose();
    });
    second = GuiPass::Add([&] { calls.push_back("second"); });
    pump.Frames(2);
    // The second drawer was registered when the first pass began, yet it is never called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

}  // namespace
