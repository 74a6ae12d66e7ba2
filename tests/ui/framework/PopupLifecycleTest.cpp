// The popup base: its seven states, the errors of misuse, nested tasks, closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "foundation/core/log/Errors.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"

using namespace Core::UI;
using Core::UI::Pref::BasePopup;

namespace {

class PopupLifecycleTest : public PopupTest {};

// Brings a plain popup to a state the way the game does.
void Reach(PlainPopup& popup, UITaskState state) {
    // Each step builds on the one before and returns at the state asked for. Shaded and inactive
    // branch off from running, while finishing and finished go on through closing.
    if (state == UITaskState::created) return;
    popup.Initialized();
    if (state == UITaskState::initialized) return;
    popup.StartTask();
    if (state == UITaskState::running) return;
    if (state == UITaskState::shaded) return popup.Shade();
    // The nested work never calls its Done, so the popup stays inactive for as long as the test
    // needs.
    if (state == UITaskState::inactive) return popup.GoInSubtask(SimpleUITask::FromWork([](SimpleUITask::Done) {}));
    popup.HideAndClose();
    if (state == UITaskState::finishing) return;
    popup.pendingHide();  // finished
}

// The expected text leaves out the ending with the popup's type and object name, which the check
// adds for every row.
TEST_F(PopupLifecycleTest, MisuseFailsWithTheStateThatRaisedItAndChangesNothing) {
    struct Case {
        UITaskState from;
        std::function<void(PlainPopup&)> call;
        std::string message;
    };
    auto child = [] { return SimpleUITask::FromWork([](SimpleUITask::Done) {}); };
    // Closing twice is an error only when the second call brings a callback; without one it is
    // accepted, as the next test shows. Shade likewise accepts a popup that is already shaded, so
    // only the initialized and inactive states appear for it here.
    const std::vector<Case> cases = {
        {UITaskState::created, [](PlainPopup& p) { p.StartTask(); }, "Not initialized to start: created"},
        {UITaskState::running, [](PlainPopup& p) { p.StartTask(); }, "Not initialized to start: running"},
        {UITaskState::initialized, [](PlainPopup& p) { p.Initialized(); }, "Invalid state to initialize: initialized"},
        {UITaskState::created, [](PlainPopup& p) { p.HideAndClose([] {}); }, "Invalid state to HideAndClose: created"},
        {UITaskState::finished, [](PlainPopup& p) { p.HideAndClose([] {}); }, "Invalid state to HideAndClose: finished"},
        {UITaskState::finishing, [](PlainPopup& p) { p.HideAndClose([] {}); },
         "Unable to call onComplete in HideToFinish while in finishing state"},
        {UITaskState::initialized, [](PlainPopup& p) { p.Shade(); },
         "Task must be running or shaded to call Shade, but has state: initialized"},
        {UITaskState::inactive, [](PlainPopup& p) { p.Shade(); },
         "Task must be running or shaded to call Shade, but has state: inactive"},
        {UITaskState::running, [](PlainPopup& p) { p.UnShade(); },
         "Task must be shaded to call UnShade, but has state: running"},
        {UITaskState::running, [](PlainPopup& p) { p.CloseShaded(); },
         "Task must be shaded to call CloseShaded, but has state: running"},
        {UITaskState::shaded, [child](PlainPopup& p) { p.GoInSubtask(child()); },
         "Task must be running to call GoInSubtask, but has state: shaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PlainPopup& popup = MakePlain("Shop");
        Reach(popup, c.from);
        // If the popup never reached the starting state, the error below would say nothing about
        // the row, so the test stops here.
        ASSERT_EQ(popup.state(), c.from);
        try {
            c.call(popup);
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::InvalidOperationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message + " in PlainPopup (Shop)");
        }
        // The refused call must leave the popup where it was, so the state is compared again after
        // the exception.
        EXPECT_EQ(popup.state(), c.from);
        // A finished popup's object goes on a later frame, so one is run before the next row.
        pump.Frames(1);
    }
}

TEST_F(PopupLifecycleTest, ANormalLifeRaisesItsEventsInOrder) {
    PlainPopup& popup = MakePlain();
    std::vector<std::string> events;
    // Builds a listener that records the event with the state at the moment it is raised. The
    // inner lambda names its captures because what is a parameter of the outer one and has to be
    // copied, whereas events and popup live as long as the test.
    auto note = [&](const char* what) { return [&events, &popup, what] {
        events.push_back(std::string(what) + " " + UITaskStateName(popup.state()));
    }; };
    Platform::SubscriptionBag bag;
    bag += popup.onStartShowing.Subscribe(note("onStartShowing"));
    bag += popup.onShown.Subscribe(note("onShown"));
    bag += popup.onStartFinishing.Subscribe(note("onStartFinishing"));
    bag += popup.onFinish().Subscribe(note("onFinish"));
    bag += popup.onEndQueue().Subscribe([&] { events.push_back("onEndQueue"); });
    // The reference turns false when the object is destroyed, so it can be tested after the frame
    // below, when popup itself may no longer be touched.
    Platform::Ref<Platform::GameObject> object(&popup.gameObject());
    popup.Initialized();
    popup.StartTask();
    popup.HideAndClose();
    popup.HideAndClose();  // closing already: nothing
    popup.pendingHide();
    // onStartShowing comes while the popup is still initialized; it counts as running only by
    // onShown. The second HideAndClose adds no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"onStartShowing initialized", "onShown running",
                                                "onStartFinishing finishing", "onFinish finished", "onEndQueue"}));
    pump.Frames(1);
    EXPECT_FALSE(object) << "the object goes once it has finished";
}

TEST_F(PopupLifecycleTest, APopupClosedBeforeItStartedStillStartsItsNext) {
    PlainPopup& popup = MakePlain();
    popup.Initialized();
    bool nextStarted = false;
    popup.SetNext(SimpleUITask::FromAction([&] { nextStarted = true; }));
    bool done = false;
    // Closing is allowed from initialized too and takes the same way through finishing, hide
    // animation included.
    popup.HideAndClose([&] { done = true; });
    EXPECT_EQ(popup.state(), UITaskState::finishing);
    // This one call finishes the popup, starts the next task and runs the callback; no frame is
    // needed for the checks below.
    popup.pendingHide();
    EXPECT_EQ(popup.state(), UITaskState::finished);
    EXPECT_TRUE(nextStarted);
    EXPECT_TRUE(done);
}

TEST_F(PopupLifecycleTest, GoInHidesTheParentUntilTheNestedChainEnds) {
    PlainPopup& parent = MakePlain("Parent");
    auto* group = parent.gameObject().AddComponent<Platform::CanvasGroup>();
    parent.canvasGroup = group;
    Reach(parent, UITaskState::running);
    int shown = 0;
    // Subscribed after the popup was first shown, so the count of 1 below comes from its return
    // alone.
    auto shownSubscription = parent.onShown.Subscribe([&] { ++shown; });

    SimpleUITask::Done endChild;
    // The child's Done is kept in endChild, so the child lasts until the test ends it.
    auto child = SimpleUITask::FromWork([&](SimpleUITask::Done done) { endChild = std::move(done); });
    // GoIn leaves the parent shaded and hidden, while GoInSubtask, used in Reach, makes it
    // inactive.
    parent.GoIn(child);
    EXPECT_EQ(parent.state(), UITaskState::shaded);
    EXPECT_FALSE(parent.gameObject().activeSelf());
    EXPECT_FALSE(group->blocksRaycasts) << "a shaded popup ignores taps";
    endChild();
    EXPECT_EQ(parent.state(), UITaskState::running);
    EXPECT_TRUE(parent.gameObject().activeSelf());
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(shown, 1);

    parent.GoInSubtask(SimpleUITask::Empty());
    EXPECT_EQ(parent.state(), UITaskState::running) << "a sub-task that ends at once gives the popup back";

    parent.Shade();
    bool done = false;
    // pendingHide is not called here, yet the popup finishes within the call and runs its
    // callback.
    parent.HideAndClose([&] { done = true; });
    EXPECT_EQ(parent.state(), UITaskState::finished) << "a shaded popup closes without its hide animation";
    EXPECT_TRUE(done);
}

TEST_F(PopupLifecycleTest, AnErrorInAPopupsWorkEndsItAndGivesTheInterfaceBack) {
    struct Case {
        const char* name;
        bool throwOnShown;  // else BeforeFirstShow throws
    };
    // The two rows fail at different points: one before anything is shown, the other from a
    // listener when the popup is already on screen. Both must end in the same state.
    for (const Case c : {Case{"before the first show", false}, Case{"at the end of the show animation", true}}) {
        SCOPED_TRACE(c.name);
        reportedErrors.clear();
        UITaskManagerImpl queue;
        std::vector<std::string> hud;
        Platform::SubscriptionBag bag;
        // Notes when the queue starts and when it runs empty, the two moments at which the rest of
        // the interface is hidden and given back.
        bag += queue.onStartQueue().Subscribe([&](UITaskPtr t) { hud.push_back(t->uiOptions()->hideUIGroup ? "hide" : "keep"); });
        bag += queue.onEndQueue().Subscribe([&](UITaskPtr) { hud.push_back("back"); });

        auto& host = Pref::PopupWrapper::Create<TestPopup>();
        host.Initialized();
        queue.Enqueue(host.task());
        // Gives the host a few frames to finish showing before another popup is opened from it.
        pump.Frames(5);
        auto* hostGroup = host.canvasGroup.Get();
        ASSERT_NE(hostGroup, nullptr);

        auto& failing = Pref::PopupWrapper::Create<TestPopup>();
        const UITaskPtr failingTask = failing.task();  // outlives the popup
        // Taken while the wrapper still exists; the failing popup must not be touched after it has
        // ended, so the test asks this reference and the task instead.
        Platform::Ref<Platform::GameObject> failingWrapper(&failing.wrapper->gameObject());
        if (c.throwOnShown) bag += failing.onShown.Subscribe([] { throw std::runtime_error("no stock"); });
        else failing.beforeFirstShow = [] { throw std::runtime_error("no stock"); };
        failing.Initialized();
        // The failing popup is opened from the host and not put on the queue, so its error has to
        // bring back the host and leave the queue's own task alone.
        host.GoIn(failingTask);
        pump.Frames(5);

        EXPECT_EQ(failingTask->state(), UITaskState::finished);
        EXPECT_EQ(reportedErrors, std::vector<std::string>{"TestPopup"});
        EXPECT_FALSE(failingWrapper) << "the failed popup and its wrapper are gone";
        EXPECT_EQ(host.state(), UITaskState::running) << "the popup that opened it is back";
        EXPECT_TRUE(host.gameObject().activeInHierarchy());
        EXPECT_TRUE(hostGroup->blocksRaycasts);
        host.HideAndClose();
        pump.Frames(5);
        // A single pair means that the nested failure neither ended the queue early nor started it
        // again: "back" comes only when the host closes.
        EXPECT_EQ(hud, (std::vector<std::string>{"hide", "back"}));
        EXPECT_EQ(queue.GetActive(), nullptr);
    }
}

TEST_F(PopupLifecycleTest, AFailingPopupOnTheQueueLetsTheNextOneRun) {
    UITaskManagerImpl queue;
    auto& failing = Pref::PopupWrapper::Create<TestPopup>();
    failing.beforeFirstShow = [] { throw std::runtime_error("broken"); };
    failing.Initialized();
    auto& next = Pref::PopupWrapper::Create<TestPopup>();
    next.Initialized();
    // The exception from the first popup's work must not leave Enqueue, or the test would end
    // here. It goes to the error handler, and the queue moves on.
    queue.Enqueue(failing.task());
    queue.Enqueue(next.task());
    // No frame has been run, so the next popup must have taken over within the two Enqueue calls.
    EXPECT_EQ(queue.GetActive(), next.task());
    EXPECT_EQ(next.state(), UITaskState::running);
    // One report, from the first popup; the second has no hook set and starts normally.
    EXPECT_EQ(reportedErrors.size(), 1u);
}

}  // namespace
