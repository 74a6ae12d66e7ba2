// The developer pane in the GUI pass (through the scripted GUI): it shows only for a
// player with the developer's rights while its host runs and no admin popup is open,
// its expanded form runs the host's controls, and it is gone once the host finishes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/AdmRights.h"
#include "common/App.h"
#include "platform/Log.h"
#include "platform/UiFixture.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScriptedGui.h"
#include "support/TempFolder.h"
#include "ui/framework/adm/AdmPane.h"
#include "ui/framework/adm/AdmPaneParent.h"
#include "ui/framework/adm/AdmPopupMark.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UITask.h"

using View::Adm::AdmPane;

namespace {

// The app holds the same shared object as the fixture, so a test can grant or take away the rights
// in the middle of a run and the pane meets the new answer in its next pass.
class Rights final : public Core::AppModule::AdmRights {
public:
    bool adm = true;
    bool isAdm() const override { return adm; }
};

class Host final : public View::Adm::AdmPaneParent {
public:
    bool running = true;
    bool IsRunning() const override { return running; }
};

// Opens the state changes of a task to the tests, so that they can start, shade and finish it by
// hand, in the order they need.
class HostTask final : public Core::UI::UITask {
public:
    void StartTask() override { SetState(Core::UI::UITaskState::running); }
    std::string Describe() const override { return "HostTask"; }
    void Shade() { SetState(Core::UI::UITaskState::shaded); }
    void Finish() { FinishAndHandOn(); }
};

class AdmPaneTest : public UiTest {
protected:
    // The data folder is set before the preferences are cleared, so the clearing concerns the
    // temporary folder. Without it an expanded state remembered by another test could open a pane
    // that should start collapsed.
    void SetUp() override {
        UiTest::SetUp();
        Platform::DataFolder::SetPath(folder.Path().string());
        Platform::PlayerPrefs::DeleteAll();
        app.admRights = rights;
        Platform::Gui::SetBackend(&gui);
    }
    // The backend points at a member of this fixture and must be taken away before that member is
    // destroyed. The preferences are cleared while the path still leads to the temporary folder,
    // and the path is reset after that.
    void TearDown() override {
        Platform::Gui::SetBackend(nullptr);
        Platform::PlayerPrefs::DeleteAll();
        Platform::DataFolder::ResetPath();
        UiTest::TearDown();
    }

    // The pane with controls that note their presses.
    std::unique_ptr<AdmPane> PaneOver(Host& host, Platform::Vector2 size = {360, 250},
                                      Core::Components::Basic::Btn* openBtn = nullptr) {
        // With openBtn null the pane draws its own "Adm" button while collapsed; with a button
        // given, that one takes its place.
        auto pane = std::make_unique<AdmPane>(app, host, size, std::nullopt, openBtn);
        pane->DrawEachPass([this] {
            if (Platform::Gui::Button("ShowBaseResults", 150)) pressed.push_back("ShowBaseResults");
        });
        return pane;
    }

    TestSupport::TempFolder folder;
    std::shared_ptr<Rights> rights = std::make_shared<Rights>();
    Core::App app;
    Platform::ScriptedGui gui;
    std::vector<std::string> pressed;
};

TEST_F(AdmPaneTest, ShowsOnlyForAnAdminWhileTheHostRunsAndNoAdminPopupIsOpen) {
    Host host;
    auto pane = PaneOver(host);
    pump.Frames(1);
    ASSERT_EQ(gui.lastPass().size(), 3u);
    EXPECT_TRUE(gui.lastPass()[0].starts_with("pane Adm##"));
    EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Adm"}));

    // Each row breaks one of the three conditions and keeps the other two, so a condition the pane
    // ignored would show up in its own row.
    struct Case {
        const char* what;
        bool adm, running, popupOpen;
    } hidden[] = {
        {"not an admin", false, true, false},
        {"host not running", true, false, false},
        {"admin popup open", true, true, true},
    };
    for (const Case& c : hidden) {
        rights->adm = c.adm;
        host.running = c.running;
        // The mark stands for an open admin popup for as long as it lives. Declared inside the
        // loop, it goes at the end of the row and can't hide the pane in the checks that follow.
        std::optional<View::Adm::AdmPopupMark> mark;
        if (c.popupOpen) mark.emplace();
        pump.Frames(1);
        EXPECT_TRUE(gui.lastPass().empty()) << c.what;
        EXPECT_FALSE(pane->shows()) << c.what;
    }
    rights->adm = true;
    host.running = true;
    pump.Frames(1);
    EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Adm"}));
    // No rights module at all (tools, tests): nobody is an admin.
    Core::App bare;
    EXPECT_FALSE(AdmPane::PlayerIsAdm(bare));
}

TEST_F(AdmPaneTest, TheExpandedPaneRunsTheHostsControlsUntilItIsHidden) {
    Host host;
    auto pane = PaneOver(host);
    // A press is kept for the next pass; if no button of that name is drawn in it, the press ends
    // up in missedPresses instead of waiting longer.
    gui.Press("ShowBaseResults");  // not drawn while collapsed
    pump.Frames(1);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(gui.missedPresses, (std::vector<std::string>{"ShowBaseResults"}));

    gui.Press("Adm");
    pump.Frames(1);
    EXPECT_TRUE(pane->expanded());
    // The press is handled during a pass that began collapsed, so the expanded form is looked at
    // one frame later.
    pump.Frames(1);
    EXPECT_EQ(gui.lastPaneOptions.size, (Platform::Vector2{360, 250}));
    EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Hide", "ShowBaseResults"}));
    gui.Press("ShowBaseResults");
    pump.Frames(1);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ShowBaseResults"}));
    EXPECT_EQ(gui.lastPass().back(), "end pane");

    // The next pane opens expanded too; hiding it is remembered as well.
    Host other;
    // Made while the first pane is still there; it opens expanded from the stored preference and
    // not from anything its own host was told.
    auto next = PaneOver(other);
    EXPECT_TRUE(next->expanded());
    gui.Press("Hide");
    pump.Frames(1);
    EXPECT_FALSE(pane->expanded());
    // The fallback is -1, so a 0 proves that the collapsed state was written; a key that was not
    // there would give -1.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(AdmPane::expandedPrefsKey, -1), 0);
}

TEST_F(AdmPaneTest, ThePaneIsGoneOnceItsHostFinishes) {
    Host host;
    auto pane = PaneOver(host);
    pane->SetExpanded(true);
    pump.Frames(1);
    ASSERT_FALSE(gui.lastPass().empty());
    // The host goes on reporting that it runs, so the pane has to remember the finish itself;
    // asking IsRunning alone would bring it back.
    host.onFinish.Invoke();
    host.running = true;  // whatever it says after it
    pump.Frames(1);
    EXPECT_TRUE(gui.lastPass().empty());
    EXPECT_TRUE(pane->hostFinished());
}

TEST_F(AdmPaneTest, APopupsPaneFollowsItsTask) {
    auto task = std::make_shared<HostTask>();
    // Here the pane is given a task instead of a host object, and the task's state decides whether
    // it is drawn.
    AdmPane pane(app, task, {260, 250});
    pane.SetExpanded(true);
    // Counts the passes in which the controls ran: one while the task is running, and no more
    // while it is not started, shaded or finished.
    int controls = 0;
    pane.DrawEachPass([&] { ++controls; });
    pump.Frames(1);
    EXPECT_EQ(controls, 0);  // not started yet
    task->StartTask();
    pump.Frames(1);
    EXPECT_EQ(controls, 1);
    task->Shade();  // a popup over it
    pump.Frames(1);
    EXPECT_EQ(controls, 1);
    // The task goes back to running and finishes with no frame between, so the count stays at 1
    // unless the finished pane is still drawn.
    task->StartTask();
    task->Finish();
    pump.Frames(1);
    EXPECT_EQ(controls, 1);
    EXPECT_TRUE(gui.lastPass().empty());
}

TEST_F(AdmPaneTest, AnOpenButtonOfTheHostStandsForTheCollapsedPane) {
    auto& canvas = MakeCanvas();
    auto* buttonObject = Platform::GameObject::Create("AdmPaneBtn", &canvas.transform(), Platform::TransformKind::rect);
    auto* button = buttonObject->AddComponent<Core::Components::Basic::Btn>();
    Host host;
    auto pane = PaneOver(host, {260, 200}, button);
    pump.Frames(1);
    // While collapsed the pane draws nothing itself; the host's button is what the player sees,
    // and it goes once the pane is expanded.
    EXPECT_TRUE(buttonObject->activeSelf());
    EXPECT_TRUE(gui.lastPass().empty());
    button->Press();
    pump.Frames(1);
    EXPECT_TRUE(pane->expanded());
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Hide", "ShowBaseResults"}));

    // Without the rights the pane isn't drawn, so the press on "Hide" finds no button and the pane
    // stays expanded. The host's button must stay hidden too, or it would offer the pane to a
    // player without rights.
    rights->adm = false;
    gui.Press("Hide");
    pump.Frames(1);
    EXPECT_FALSE(buttonObject->activeSelf());
    EXPECT_TRUE(pane->expanded());
}

TEST_F(AdmPaneTest, TheFrameRateIsCountedOverEachWholeSecond) {
    Host host;
    auto pane = PaneOver(host);
    pane->SetExpanded(true);
    // Nine frames stop short of a whole second, so no rate has been worked out yet and fps is
    // still 0.
    pump.Frames(9);  // 0.9 s of 0.1 s frames
    EXPECT_EQ(pane->fps(), 0);
    // Two more frames bring the time to 1.1 s, past the second even if the added steps round a
    // little low. Ten frames in 1.0 s, or eleven in 1.1 s, both give 10.
    pump.Frames(2);
    EXPECT_NEAR(pane->fps(), 10, 0.01);
    EXPECT_TRUE(gui.Drew("text FPS 10.0"));
}

TEST_F(AdmPaneTest, AFailingControlIsLoggedAndAControlThatEndsThePaneStillClosesIt) {
    Host host;
    // Built here and not through PaneOver, because the controls below need to reach this very
    // pointer to end the pane.
    std::unique_ptr<AdmPane> pane = std::make_unique<AdmPane>(app, host, Platform::Vector2{360, 250});
    pane->SetExpanded(true);
    pane->DrawEachPass([&] {
        // The exception leaves the controls before "Close" is drawn in that pass. It must be
        // caught by the pane and logged, with the pane still ended properly, or the GUI pass would
        // be left open.
        if (Platform::Gui::Button("Fail")) throw std::runtime_error("no such hotel");
        // Destroys the pane from inside its own drawing, so the code that runs after the controls
        // can't rely on the pane's members; the pass must still end with "end pane".
        if (Platform::Gui::Button("Close")) pane.reset();
    });
    Platform::LogCapture log;
    gui.Press("Fail");
    pump.Frames(1);
    EXPECT_TRUE(log.Contains("A developer control failed: no such hotel"));
    EXPECT_EQ(gui.lastPass().back(), "end pane");
    // After a failure the controls are run again in the next pass: all three buttons are back, so
    // one error doesn't switch the pane off.
    pump.Frames(1);
    EXPECT_EQ(gui.Buttons(), (std::vector<std::string>{"Hide", "Fail", "Close"}));

    gui.Press("Close");
    pump.Frames(1);
    EXPECT_EQ(pane, nullptr);
    EXPECT_EQ(gui.lastPass().back(), "end pane");
    // A further frame shows that the destroyed pane is no longer called for drawing.
    pump.Frames(1);
    EXPECT_TRUE(gui.lastPass().empty());
}

}  // namespace
