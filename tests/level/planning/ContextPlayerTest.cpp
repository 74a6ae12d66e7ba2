/*
 * Checks how LocalContextPlayer turns waits, step sequences and background acts into ticks of a
 * context's clock. The helper acts, waits and sequences write to one shared list of notes, so a
 * single comparison shows both what ran and in which order. A played wait advances the clock,
 * background acts run during its ticks, and a sequence is asked for its next step once the
 * previous one has been played. Tests read the clock, Zev's state and the idle time from the
 * context afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "PlanningFixtures.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/BackgroundAct.h"
#include "level/planning/scenario/LocalContextPlayer.h"
#include "level/planning/scenario/WaitForTime.h"
#include "level/planning/scenario/WaitForZevState.h"

using namespace Model::Director;
using Model::Director::Scenario::LocalContextPlayer;
using Model::Director::Tools::WaitForTime;
using Model::Director::Tools::WaitForZevState;
using PlanningFixtures::MakeStatic;

namespace {

using Notes = std::shared_ptr<std::vector<std::string>>;

// Notes the tick and Zev's state on every call; done after `ticks` calls.
class NotingAct final : public BackgroundAct {
public:
    NotingAct(std::string name, int ticks, Notes notes) : name(std::move(name)), ticksLeft(ticks), notes(std::move(notes)) {}

    bool ExecuteTick(MutableContext& ctx) override {
        notes->push_back(fmt::format("{0}@{1}:{2}", name, ctx.time(), Model::Director::ToString(ctx.zevState())));
        // True keeps the act and false makes the player drop it. An act built with 1 notes once
        // and returns false on that same call; one built with 2 returns true, then false.
        return --ticksLeft > 0;
    }
    std::string ToString() const override { return name; }

private:
    std::string name;
    int ticksLeft;
    Notes notes;
};

// Notes when its start and its end are played.
class NotingWait final : public Tools::WaitState {
public:
    NotingWait(int32_t time, Notes notes) : time_(time), notes(std::move(notes)) {}

    int32_t time() const override { return time_; }
    void OnStart(MutableContext& ctx) const override { notes->push_back(fmt::format("start@{0}", ctx.time())); }
    void OnFinish(MutableContext& ctx) const override { notes->push_back(fmt::format("finish@{0}", ctx.time())); }

private:
    int32_t time_;
    Notes notes;
};

StepItem Wait(int32_t time) { return StepItem(WaitStatePtr(std::make_shared<WaitForTime>(time))); }

// The steps in turn; before handing out each one it notes the tick reached.
StepSequence Steps(std::vector<StepItem> steps, Notes notes, std::string name) {
    // The closure owns the steps and the position, and is mutable because the position must
    // survive from call to call. The end check comes before the note, so the final call that
    // returns nullopt leaves no trace in the list.
    return StepSequence([steps = std::move(steps), notes, name, at = std::size_t{0}]() mutable -> std::optional<StepItem> {
        if (at == steps.size()) return std::nullopt;
        notes->push_back(fmt::format("{0}{1}", name, at));
        return steps[at++];
    });
}

class ContextPlayerTest : public ::testing::Test {
protected:
    ContextImpl ctx{MakeStatic(), false};
    Notes notes = std::make_shared<std::vector<std::string>>();
};

}  // namespace

TEST_F(ContextPlayerTest, AWaitInAZevStateKeepsHimBusyForItsTicks) {
    LocalContextPlayer player(ctx, {std::make_shared<NotingAct>("a", 100, notes)});
    // A wait of zero ticks is accepted, but no tick passes, so the act is never called.
    player.Play(WaitForZevState(0, ZevState::cleaning));
    EXPECT_EQ(ctx.time(), 0);
    EXPECT_TRUE(notes->empty());

    player.Play(WaitForZevState(3, ZevState::cleaning));
    EXPECT_EQ(ctx.time(), 3);
    EXPECT_EQ(ctx.zevState(), ZevState::idle);
    EXPECT_EQ(*notes, (std::vector<std::string>{"a@0:cleaning", "a@1:cleaning", "a@2:cleaning"}));
    EXPECT_EQ(ctx.zevIdleTime(), 0);

    // A plain wait leaves Zev idle, so its 2 ticks count as idle time while the 3 cleaning ticks
    // before it did not.
    player.Play(WaitForTime(2));
    EXPECT_EQ(ctx.time(), 5);
    EXPECT_EQ(ctx.zevIdleTime(), 2);
}

TEST_F(ContextPlayerTest, WaitArgumentsAreChecked) {
    const auto failureOf = [](int32_t time, ZevState state) -> std::string {
        try {
            WaitForZevState wait(time, state);
        } catch (const Core::Utils::ArgumentError& e) {
            return e.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failureOf(-1, ZevState::run), "time must be >= 0, got: -1");
    // Both arguments are wrong here; the message shows that the time is checked before the state.
    EXPECT_EQ(failureOf(-1, ZevState::idle), "time must be >= 0, got: -1");
    EXPECT_EQ(failureOf(3, ZevState::idle), "boyState cannot be idle");
    // WaitForTime, unlike WaitForZevState, accepts a negative time and reports it unchanged.
    EXPECT_EQ(WaitForTime(-4).time(), -4);
}

TEST_F(ContextPlayerTest, AWaitStartsBeforeItsFirstTickAndFinishesAfterItsLast) {
    LocalContextPlayer player(ctx, {});
    player.Play(NotingWait(4, notes));
    // A negative wait neither ticks nor turns the clock back, yet its start and finish are both
    // played, here at tick 4.
    player.Play(NotingWait(-2, notes));
    EXPECT_EQ(*notes, (std::vector<std::string>{"start@0", "finish@4", "start@4", "finish@4"}));
    EXPECT_EQ(ctx.time(), 4);
}

TEST_F(ContextPlayerTest, BackgroundActsRunBeforeTheClockAndLeaveWhenDone) {
    const auto once = std::make_shared<NotingAct>("once", 1, notes);
    // "b" and "c" are neighbours that finish on the same tick, which shows that removing one act
    // does not make the player skip the next.
    const std::vector<BackgroundActPtr> acts = {once, std::make_shared<NotingAct>("b", 2, notes),
                                                std::make_shared<NotingAct>("c", 2, notes),
                                                std::make_shared<NotingAct>("long", 4, notes)};
    LocalContextPlayer player(ctx, acts);
    player.Play(WaitForTime(3));
    EXPECT_EQ(*notes, (std::vector<std::string>{"once@0:idle", "b@0:idle", "c@0:idle", "long@0:idle", "b@1:idle",
                                                "c@1:idle", "long@1:idle", "long@2:idle"}));
    ASSERT_EQ(player.bgActions().size(), 1u);
    EXPECT_EQ(player.bgActions()[0], acts[3]);
    // The caller's list and the acts stay as they were given.
    EXPECT_EQ(acts.size(), 4u);
}

TEST_F(ContextPlayerTest, SequencesPlayTheirWaitsInOrderAndSkipEmptySteps) {
    LocalContextPlayer player(ctx, {});
    player.Play(StepSequence());
    EXPECT_EQ(ctx.time(), 0);

    // The null wait in the middle is passed over rather than taken as the end, so the clock
    // reaches 3 + 2 = 5.
    player.Play(Steps({Wait(3), StepItem(WaitStatePtr()), Wait(2)}, notes, "outer"));
    EXPECT_EQ(ctx.time(), 5);

    // The sequence's own work between two waits happens at the tick the earlier one reached.
    notes->clear();
    ContextImpl timed(MakeStatic(), false);
    LocalContextPlayer timedPlayer(timed, {});
    // Waits of 1, 2 and 3 ticks bring the clock to 1, 3 and 6. The fourth call notes 6 before it
    // ends the sequence.
    timedPlayer.Play(StepSequence([&, at = 0]() mutable -> std::optional<StepItem> {
        notes->push_back(std::to_string(timed.time()));
        if (at == 3) return std::nullopt;
        ++at;
        return Wait(at);
    }));
    EXPECT_EQ(*notes, (std::vector<std::string>{"0", "1", "3", "6"}));
}

TEST_F(ContextPlayerTest, ANestedSequenceIsNoStepAndFailsWhereItStands) {
    LocalContextPlayer player(ctx, {});
    try {
        // "outer1" is noted as the nested sequence is handed out, then the player throws. It never
        // asks the inner sequence for a step, so "inner0" is absent, and the wait of 4 is never
        // requested.
        player.Play(Steps({Wait(1), StepItem(Steps({Wait(2)}, notes, "inner")), Wait(4)}, notes, "outer"));
        ADD_FAILURE() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Unknown action to yield: StepSequence");
    }
    // The wait before it was played; nothing of it or after it.
    EXPECT_EQ(ctx.time(), 1);
    EXPECT_EQ(*notes, (std::vector<std::string>{"outer0", "outer1"}));
}

TEST_F(ContextPlayerTest, IdleWaitsCountInTheActionsResult) {
    LocalContextPlayer player(ctx, {});
    // Starting from 2 tells adding from overwriting: 2 + 4 gives 6.
    ActResult result{2};
    player.PlayZevIdle(WaitForTime(4), result);
    EXPECT_EQ(result.zevIdleTime, 6);
    EXPECT_EQ(ctx.time(), 4);
    player.PlayZevIdle(WaitForTime(0), result);
    EXPECT_EQ(result.zevIdleTime, 6);
}
