/*
 * Steps the frame loop with a pump and checks what each frame does: the time values, the order of
 * phases, hooks and systems, focus and pause messages, and routines tied to a component. Callbacks
 * write to journals or counters that the test compares after the frames have run. Hooks are
 * removed by their id once they have served, and errors raised inside a frame are looked for in
 * the captured log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

using FrameLoopTest = RuntimeTest;

TEST_F(FrameLoopTest, FrameTimeFollowsTheTimeScaleFromTheNextFrame) {
    pump.Frames(2);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);
    Time::SetTimeScale(0.5f);
    // The delta was fixed when the frame began, so the new scale shows only in the next one, as
    // 0.1 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    pump.Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0);
    pump.Frames(1);
    EXPECT_EQ(Time::deltaTime(), 0);
    // Scaled time is 0.1 + 0.1 + 0.05 + 0 = 0.25, while unscaled time counts four full steps, 0.4.
    EXPECT_NEAR(Time::time(), 0.25, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.4, 1e-6);
    // The scale reads 0 after a negative value, so time cannot run backwards.
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(FrameLoopTest, HooksRunInPhaseOrderAfterThePhasesOwnWork) {
    std::vector<std::string> order;
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    GameObject::Create("probe")->AddComponent<Probe>()->order = &order;
    std::vector<int> ids;
    // The phases are listed out of order on purpose: the result must follow the phases and not the
    // order of adding. Each hook copies its label, because this table is gone once the loop ends.
    for (auto [phase, label] : std::vector<std::pair<FramePhase, std::string>>{{FramePhase::destroy, "destroy"},
                                                                                 {FramePhase::tweens, "tweens"},
                                                                                 {FramePhase::async, "async"},
                                                                                 {FramePhase::update, "update"},
                                                                                 {FramePhase::endOfFrame, "end"},
                                                                                 {FramePhase::lateUpdate, "late"},
                                                                                 {FramePhase::render, "render"}})
        ids.push_back(FrameLoop::AddHook(phase, [&order, name = label] { order.push_back(name); }));
    pump.Frames(1);
    // The component's Update comes before the update hook, and LateUpdate before the late one.
    EXPECT_EQ(order, (std::vector<std::string>{"async", "Update", "update", "tweens", "LateUpdate", "late", "render",
                                               "end", "destroy"}));
    for (int id : ids) FrameLoop::RemoveHook(id);
    order.clear();
    pump.Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "LateUpdate"}));
}

// A system that registers during a phase, even one ordered before the running one,
// starts with the next phase, in its order. (Systems stay registered: these go quiet.)
TEST_F(FrameLoopTest, ASystemRegisteredDuringAPhaseStartsWithTheNextPhase) {
    struct Recorder final : FrameSystem {
        const char* name = "";
        std::vector<std::string>* journal = nullptr;
        FrameSystem* registers = nullptr;  // at its first update phase, ordered first of all
        void RunPhase(FramePhase phase) override {
            // A null journal silences the recorder. Phases after lateUpdate are left out, so one
            // frame gives the numbers 0 to 3.
            if (!journal || phase > FramePhase::lateUpdate) return;
            journal->push_back(std::string(name) + " " + std::to_string(int(phase)));
            // The exchange clears the pointer before the call, so the other system is added just
            // once.
            if (phase == FramePhase::update && registers) FrameLoop::AddSystem(*std::exchange(registers, nullptr), -1000);
        }
    };
    // Static because the loop goes on referring to them after the test has returned.
    static Recorder late, early;
    std::vector<std::string> journal;
    late.name = "late";
    early.name = "early";
    late.journal = early.journal = &journal;
    late.registers = &early;
    FrameLoop::AddSystem(late, 1000);
    pump.Frames(2);
    // The journal is a local, so both recorders must let go of it before it is destroyed.
    late.journal = early.journal = nullptr;
    // "early" joins during phase 1 of the first frame and first runs in phase 2, ahead of "late"
    // because -1000 sorts before 1000. From the second frame on it leads in each phase.
    EXPECT_EQ(journal, (std::vector<std::string>{"late 0", "late 1", "early 2", "late 2", "early 3", "late 3",
                                                 "early 0", "late 0", "early 1", "late 1", "early 2", "late 2",
                                                 "early 3", "late 3"}));
}

TEST_F(FrameLoopTest, AHookMayRemoveItselfAndAFailingHookDoesNotStopTheFrame) {
    LogCapture log;
    int calls = 0, after = 0;
    int self = 0;
    // The hook needs its own id, which is known only after AddHook returns, hence the variable
    // declared beforehand and captured by reference.
    self = FrameLoop::AddHook(FramePhase::update, [&] {
        ++calls;
        FrameLoop::RemoveHook(self);
    });
    int failing = FrameLoop::AddHook(FramePhase::update, [] { throw std::runtime_error("hook broke"); });
    // Added after the failing hook, so a count of 2 shows that the rest of the phase still ran in
    // both frames.
    int counting = FrameLoop::AddHook(FramePhase::update, [&] { ++after; });
    pump.Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains("hook broke"));
    FrameLoop::RemoveHook(failing);
    FrameLoop::RemoveHook(counting);
}

struct FocusListener : Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

TEST_F(FrameLoopTest, FocusAndPauseReachActiveComponentsAndTheSignalsOnChangesOnly) {
    auto* listener = GameObject::Create("listener")->AddComponent<FocusListener>();
    GameObject* off = GameObject::Create("off");
    auto* asleep = off->AddComponent<FocusListener>();
    off->SetActive(false);
    std::vector<bool> focusSignal;
    auto subscription = FrameLoop::applicationFocus().Subscribe([&](bool f) { focusSignal.push_back(f); });

    FrameLoop::SetApplicationFocus(false);
    // Repeating the current state is no change, so neither the listener nor the signal hears it.
    FrameLoop::SetApplicationFocus(false);
    FrameLoop::SetApplicationPaused(true);
    FrameLoop::SetApplicationPaused(false);
    FrameLoop::SetApplicationFocus(true);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(asleep->heard.empty());
    EXPECT_EQ(focusSignal, (std::vector<bool>{false, true}));
}

// Never returns by itself: it ends when the wait is cancelled through the token. The count rises
// after the wait, so the frame that starts it is not counted, and the referenced counter must
// outlive the task.
Task<void> CountFrames(CancellationToken token, int& frames) {
    for (;;) {
        co_await NextFrame(token);
        ++frames;
    }
}

struct Looper : Component {
    int frames = 0;
    void Start() override { CountFrames(RoutineToken(), frames).Forget(CancelReport::ignore); }
};

TEST_F(FrameLoopTest, RoutinesStopWithStopAllRoutinesAndWithTheirObjectsDeactivation) {
    LogCapture log;
    GameObject* a = GameObject::Create("a");
    auto* looper = a->AddComponent<Looper>();
    pump.Frames(3);  // started in the first frame, counting from the second
    EXPECT_EQ(looper->frames, 2);
    looper->StopAllRoutines();
    pump.Frames(2);
    EXPECT_EQ(looper->frames, 2);

    // Stopping does not spoil later routines: a token taken afterwards works. Started between
    // frames, this one counts the very next frame, 2 + 1 = 3.
    CountFrames(looper->RoutineToken(), looper->frames).Forget(CancelReport::ignore);
    pump.Frames(1);
    EXPECT_EQ(looper->frames, 3);
    // Switching off ends the routine for good; switching on again neither revives it nor calls
    // Start a second time.
    a->SetActive(false);
    a->SetActive(true);
    pump.Frames(2);
    EXPECT_EQ(looper->frames, 3);
    EXPECT_TRUE(log.Entries().empty());  // stopping is not an error
}

TEST_F(FrameLoopTest, ThePumpRunsWholeSteps) {
    HeadlessPump tenth(0.1f);
    EXPECT_EQ(tenth.Advance(1.0f), 10);
    int frames = 0;
    // The condition is tested before each frame and holds at its fourth call, so three frames run
    // and the shared count goes from 10 to 13.
    EXPECT_TRUE(tenth.RunUntil([&] { return ++frames > 3; }));
    EXPECT_EQ(Time::frameCount(), 13);
    // A condition that is never met ends at the limit with false.
    EXPECT_FALSE(tenth.RunUntil([] { return false; }, 5));
}

TEST_F(FrameLoopTest, AFrameCannotBeRunOrResetFromInsideAFrame) {
    LogCapture log;
    int id = FrameLoop::AddHook(FramePhase::update, [] {
        EXPECT_TRUE(FrameLoop::InFrame());
        EXPECT_EQ(FrameLoop::CurrentPhase(), FramePhase::update);
        // If this call were allowed to nest, the inner frame would reach this same hook and
        // recurse without end.
        FrameLoop::RunFrame(0.1f);
    });
    int reset = FrameLoop::AddHook(FramePhase::lateUpdate, [] { FrameLoop::Reset(); });
    pump.Frames(1);
    FrameLoop::RemoveHook(id);
    FrameLoop::RemoveHook(reset);
    EXPECT_FALSE(FrameLoop::InFrame());
    // One frame counted means that the nested run added none and the refused reset did not clear
    // the count.
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_TRUE(log.Contains("RunFrame called inside a frame"));
    EXPECT_TRUE(log.Contains("Reset called inside a frame"));
}

}  // namespace
