// Tab views, the HUD's slide-off elements and the queue listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/UiFixture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "services/crash/Breadcrumbs.h"
#include "ui/framework/tabs/MoveOffScreen.h"
#include "ui/framework/tabs/TabView.h"
#include "ui/framework/tabs/TaskManagerListener.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"

using namespace View::Components;
using Platform::GameObject;

namespace {

// A page that notes what its view does with it.
class JournalTab : public Tabs::Tab {
public:
    // Keeps a reference to the list, not a copy, so the list must outlive the page; here it is a
    // member of the fixture.
    explicit JournalTab(std::vector<std::string>& journal) : journal(journal) {}

protected:
    void OnEnter() override { Note("enter"); }
    void OnLeave() override { Note("leave"); }

private:
    // The object's name tells the pages apart, as all three share this class: entering the second
    // one is noted as "enter Page1".
    void Note(const char* what) { journal.push_back(std::string(what) + " " + gameObject().name()); }
    std::vector<std::string>& journal;
};

// The pages and the view's switch event write to one list, so the order between a page's notes and
// the event can be compared as a whole.
class TabsAndSlidesTest : public UiTest {
protected:
    void TearDown() override {
        // The trail is shared by the whole process; left as it is, its entries would be counted in
        // the next test.
        Core::Managers::Crash::Breadcrumbs::Clear();
        UiTest::TearDown();
    }

    // A view of three pages; the toggle `onAtStart` starts on (-1: none).
    Tabs::TabView& MakeView(int defaultTab, int onAtStart) {
        GameObject& canvas = MakeCanvas();
        GameObject* view = GameObject::Create("View", &canvas.transform(), Platform::TransformKind::rect);
        GameObject* buttons = GameObject::Create("Buttons", &view->transform(), Platform::TransformKind::rect);
        auto* group = buttons->AddComponent<Platform::ToggleGroup>();
        // Lets the group stand with no toggle on, the state that an onAtStart of -1 asks for.
        group->allowSwitchOff = true;
        for (int i = 0; i < 3; ++i) {
            GameObject* button = GameObject::Create("Button" + std::to_string(i), &buttons->transform(),
                                                    Platform::TransformKind::rect);
            auto* toggle = button->AddComponent<Platform::Toggle>();
            toggle->SetGroup(group);
            // For -1 no index matches, so all three toggles start off.
            if (i == onAtStart) toggle->SetIsOnWithoutNotify(true);
            GameObject* page = GameObject::Create("Page" + std::to_string(i), &view->transform(),
                                                  Platform::TransformKind::rect);
            page->AddComponent<JournalTab>(journal);
        }
        view->SetActive(false);  // the view is made whole, then wakes as a template's copy does
        auto* tabView = view->AddComponent<Tabs::TabView>();
        tabView->tabButtonGroup = group;
        tabView->defaultTab = defaultTab;
        // Subscribed while the view is still inactive, because it enters its default tab as it
        // wakes and that switch must be noted too. A second call replaces the subscription to the
        // earlier view.
        switched = tabView->onTabSwitched.Subscribe([this](int i, Tabs::Tab*) { journal.push_back("switched " + std::to_string(i)); });
        // Group, default tab and handler must all be set by now: the first switch happens inside
        // this call.
        view->SetActive(true);
        return *tabView;
    }

    static int Entered() {
        int n = 0;
        // The breadcrumb carries the page's class and not its name, so this counts entries to all
        // pages together.
        for (const auto& crumb : Core::Managers::Crash::Breadcrumbs::Trail())
            if (crumb.category == "tab.enter" && crumb.message == "JournalTab") ++n;
        return n;
    }

    std::vector<std::string> journal;
    Platform::Subscription switched;
};

TEST_F(TabsAndSlidesTest, ASwitchFromCodeToATabWhoseToggleIsOffEntersItTwice) {
    struct Case {
        const char* name;
        int onAtStart;
        std::vector<std::string> expected;
        int breadcrumbs;
    };
    // With the toggle on, waking gives one enter and one event. With it off, the page is entered,
    // left and entered again, which makes five notes and two breadcrumbs, while the view still
    // ends on tab 1.
    const Case cases[] = {
        {"toggle already on", 1, {"enter Page1", "switched 1"}, 1},
        {"toggle off", -1, {"enter Page1", "switched 1", "leave Page1", "enter Page1", "switched 1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list and the trail are shared by both cases, so each round starts by emptying them.
        journal.clear();
        Core::Managers::Crash::Breadcrumbs::Clear();
        Tabs::TabView& view = MakeView(1, c.onAtStart);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(Entered(), c.breadcrumbs);
        EXPECT_EQ(view.curTabIdx(), 1);
        EXPECT_EQ(view.Tabs()[1]->state(), Tabs::TabState::active);
        EXPECT_FALSE(view.Tabs()[0]->gameObject().activeSelf());
        EXPECT_TRUE(view.Tabs()[1]->gameObject().activeSelf());
        pump.Frames(1);
        Platform::FrameLoop::Reset();
    }
}

TEST_F(TabsAndSlidesTest, TappingTheShownTabDoesNothingAndMinusOneHidesEveryPage) {
    // The toggle of the default tab is already on, so the view is entered once; those first notes
    // are then cleared.
    Tabs::TabView& view = MakeView(0, 0);
    journal.clear();
    // Setting a toggle that is already on brings no change, so the view neither leaves nor enters
    // a page.
    view.TabButtons()[0]->SetIsOn(true);
    EXPECT_TRUE(journal.empty());
    view.TabButtons()[2]->SetIsOn(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"leave Page0", "enter Page2", "switched 2"}));
    journal.clear();
    // An index of -1 is valid and means no page: the shown one is left, but no switch is reported.
    view.SwitchTo(-1);
    EXPECT_EQ(journal, (std::vector<std::string>{"leave Page2"}));
    for (auto* tab : view.Tabs()) EXPECT_FALSE(tab->gameObject().activeSelf());
    // The two values just outside the valid range, which for three pages runs from -1 to 2. The
    // failure is recorded without stopping, so both are tried.
    for (int bad : {-2, 3}) {
        try {
            view.SwitchTo(bad);
            ADD_FAILURE() << bad;
        } catch (const Core::Utils::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid tabIdx: " + std::to_string(bad) + " (Parameter 'tabIdx')");
        }
    }
}

TEST_F(TabsAndSlidesTest, SlidingElementsReportOnlyRealMovesAndAGroupOnlyItsFirst) {
    GameObject& canvas = MakeCanvas();
    auto& rect = Child(canvas, "Pane", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 80});
    auto* pane = rect.gameObject().AddComponent<OffScreen::MoveOffScreenByPivot>();
    // Subtracted from the shown pivot to get the hidden one: {0.5, 1} becomes {0.5, 0}, which puts
    // the pane's lower edge on the canvas's top edge.
    pane->offPivotByNegated = {0, 1};
    int done = 0;
    // Asking for the state it is already in starts no slide, and the callback is dropped, not
    // called at once.
    pane->Show(true, true, [&] { ++done; });
    EXPECT_EQ(done, 0) << "already shown";
    pane->Show(false, true, [&] { ++done; });
    pump.Frames(1);
    pane->Show(true, true, [&] { done += 10; });  // the second slide kills the first
    pump.Frames(5);
    // The two callbacks add different amounts, so the sum tells which ran: 10 is the second alone,
    // 11 would mean that the killed slide had reported as well.
    EXPECT_EQ(done, 10);
    EXPECT_NEAR(rect.pivot().y, 1, 1e-4);

    auto& second = Child(canvas, "Coins", {0, 1}, {0, 1}, {0, 1}, {100, 80});
    auto* coins = second.gameObject().AddComponent<OffScreen::MoveOffScreenByPivot>();
    coins->offPivotByNegated = {1, 0};
    GameObject* groupObject = GameObject::Create("Hud", &canvas.transform(), Platform::TransformKind::rect);
    // The group is switched off while it gets its elements, so that it wakes with the list
    // complete.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<OffScreen::MoveOffScreenGroup>();
    group->elements = {pane, coins};
    groupObject->SetActive(true);
    int groupDone = 0;
    group->Show(false, true, [&] { ++groupDone; });
    pump.Frames(5);
    // Two elements slide, yet the callback given to the group runs once and not once for each.
    EXPECT_EQ(groupDone, 1);
    EXPECT_FALSE(rect.gameObject().activeSelf()) << "a hidden element goes inactive";
    // The shown pivot's x of 0 less the 1 of offPivotByNegated.
    EXPECT_NEAR(second.pivot().x, -1, 1e-4);
}

TEST_F(TabsAndSlidesTest, AnObjectIsInPlaceOnlyWhenNothingAboveItIsHiddenOrSliding) {
    GameObject& canvas = MakeCanvas();
    auto& column = Child(canvas, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {160, 0});
    auto* slide = column.gameObject().AddComponent<OffScreen::MoveOffScreenByPivot>();
    slide->offPivotByNegated = {-1, 0};
    GameObject* icon = GameObject::Create("Icon", &column.transform(), Platform::TransformKind::rect);
    // Lies beside the sliding column and not under it, so it has to stay in place while the column
    // moves.
    GameObject* elsewhere = GameObject::Create("Elsewhere", &canvas.transform(), Platform::TransformKind::rect);
    EXPECT_TRUE(OffScreen::IsInPlace(*icon));
    // No frame is pumped before the next check: the icon stops being in place as soon as the slide
    // is asked for.
    slide->Show(false, true, nullptr);
    EXPECT_FALSE(OffScreen::IsInPlace(*icon)) << "sliding out";
    pump.Frames(5);
    EXPECT_FALSE(OffScreen::IsInPlace(*icon)) << "hidden";
    slide->Show(true, true, nullptr);
    // One frame leaves the slide under way; the five frames further on let it end.
    pump.Frames(1);
    EXPECT_FALSE(OffScreen::IsInPlace(*icon)) << "sliding in";
    EXPECT_TRUE(OffScreen::IsInPlace(*elsewhere));
    pump.Frames(5);
    EXPECT_TRUE(OffScreen::IsInPlace(*icon));
    // The object's own slide counts as well as those above it.
    EXPECT_TRUE(OffScreen::IsInPlace(column.gameObject()));

    // Asked to slide in before it first woke: not in place until that slide ends.
    GameObject* later = GameObject::Create("Later", &canvas.transform(), Platform::TransformKind::rect);
    // Switched off before the component is added, so the component has not woken when it is asked
    // to slide.
    later->SetActive(false);
    auto* pending = later->AddComponent<OffScreen::MoveOffScreenByPivot>();
    pending->offPivotByNegated = {0, 1};
    pending->ShowAnimated(true);
    EXPECT_FALSE(pending->inPlace());
    later->SetActive(true);
    EXPECT_FALSE(pending->inPlace());
    pump.Frames(5);
    EXPECT_TRUE(pending->inPlace());
}

TEST_F(TabsAndSlidesTest, TheListenerTellsStartsSwitchesAndEndsWithTheTasksOptions) {
    Core::UI::UITaskManagerImpl queue;
    GameObject* main = GameObject::Create("Main");
    std::vector<std::string> heard;
    OffScreen::TaskManagerListener::StartListeningChanges(*main, queue, [&](bool end, auto) {
        heard.push_back(end ? "end" : "busy");
    });
    // A second registration on the same object is ignored; were it taken, the next task would add
    // "second" to the list.
    OffScreen::TaskManagerListener::StartListeningChanges(*main, queue, [&](bool, auto) { heard.push_back("second"); });
    queue.Enqueue(Core::UI::SimpleUITask::FromWork([](auto) {}));
    EXPECT_EQ(heard, std::vector<std::string>{"busy"}) << "the first registration stays";
    // Destroyed at once and not at the end of a frame, so that the listener is gone before the
    // next task is queued.
    GameObject::DestroyImmediate(main);
    queue.Enqueue(Core::UI::SimpleUITask::Empty());
    EXPECT_EQ(heard.size(), 1u) << "a destroyed listener hears nothing";
}

}  // namespace
