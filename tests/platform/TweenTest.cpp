/*
 * Drives tweens and sequences by hand: each test makes its own manager, steps it with Update, and
 * then looks at the values written by the setters and at a log filled by the callbacks. Tweens
 * read or are given a start value, run along an ease curve and end by completing or being killed;
 * sequences take tweens over and play them on a timeline of their own. Much of what is checked is
 * order, such as completion before kill and earlier timeline entries before later ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

using Platform::Ease;
using Platform::Sequence;
using Platform::Tween;
using Platform::TweenManager;
using Platform::Vector3;

namespace {

// Runs a manager in steps of a fixed size up to a total time.
void RunFor(TweenManager& manager, float seconds, float step) {
    // Steps are not shortened to fit, so the total may be passed: 0.8 seconds in steps of 0.3
    // makes three updates, 0.9 in all. The small margin keeps rounding in t from adding one more
    // step.
    for (float t = 0; t < seconds - 1e-6f; t += step) manager.Update(step);
}

}  // namespace

TEST(Ease, CurvesKeepTheirEndsAndShape) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // Points that can be worked out by hand: outCubic at 0.5 is 1 - 0.5^3 = 0.875, and inOutQuint
    // at 0.25 is 16 * 0.25^5 = 0.015625.
    const Case cases[] = {
        {Ease::linear, 0.25f, 0.25f},  {Ease::inQuad, 0.5f, 0.25f},     {Ease::outQuad, 0.5f, 0.75f},
        {Ease::inOutCubic, 0.5f, 0.5f}, {Ease::outCubic, 0.5f, 0.875f}, {Ease::inSine, 0.0f, 0.0f},
        {Ease::outBounce, 1.0f, 1.0f}, {Ease::inOutQuint, 0.25f, 0.015625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Platform::EaseValue(c.ease, c.at), c.expected, 1e-4f) << EaseName(c.ease);
    // Walks the enum by number, so it counts on the values running from 0 without gaps and on
    // inOutBounce being the last. An ease added after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::inOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        // The ends are compared exactly, because a finished tween has to land on its end value and
        // not merely near it.
        EXPECT_EQ(Platform::EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(Platform::EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);
        EXPECT_EQ(Platform::ParseEase(EaseName(ease)), ease);
    }
    EXPECT_GT(Platform::EaseValue(Ease::outBack, 0.7f), 1.0f);  // overshoots, comes back
    EXPECT_FALSE(Platform::ParseEase("outWobble").has_value());
}

TEST(Tween, RunsFromTheValueItFindsWhenItStartsToItsEnd) {
    TweenManager manager;
    float alpha = 0;
    std::vector<std::string> log;
    // The arguments are getter, setter, end value and duration. The getter is called when the
    // tween starts, not here, which is what the change to alpha below relies on.
    Tween fade = manager.To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 1.0f);
    fade.SetEase(Ease::linear).SetDelay(0.5f).OnStart([&] { log.push_back("start at " + std::to_string(alpha)); });
    fade.OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    alpha = 0.5f;  // changed before the delay ends: this is where the fade begins
    manager.Update(0.25f);
    EXPECT_EQ(alpha, 0.5f);
    manager.Update(0.5f);
    // 0.75 seconds have passed, 0.5 of them delay, so a quarter of the way from 0.5 to 1 is done:
    // 0.5 + 0.5 * 0.25 = 0.625.
    EXPECT_NEAR(alpha, 0.625f, 1e-5f);
    manager.Update(10.0f);  // overshooting frame lands exactly on the end
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start at 0.500000", "complete", "kill"}));
    // The handle outlives the tween and can still tell that it ended by completing.
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(fade.IsComplete());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(Tween, FromToTweensOtherValueKinds) {
    TweenManager manager;
    Vector3 position;
    int count = 0;
    Platform::Color tint;
    manager.FromTo(Vector3{0, 0, 0}, Vector3{2, 4, 0}, 1.0f, [&](Vector3 v) { position = v; }).SetEase(Ease::linear);
    manager.FromTo(0, 10, 1.0f, [&](int v) { count = v; }).SetEase(Ease::linear);
    manager.FromTo(Platform::Color::clear(), Platform::Color::black(), 1.0f, [&](Platform::Color c) { tint = c; })
        .SetEase(Ease::linear);
    // At 0.26 the integer tween stands at 2.6, where rounding gives 3 and cutting off would give
    // 2.
    manager.Update(0.26f);
    EXPECT_NEAR(position.x, 0.52f, 1e-5f);
    EXPECT_NEAR(position.y, 1.04f, 1e-5f);
    EXPECT_EQ(count, 3);  // 2.6 rounds to the nearest integer
    EXPECT_NEAR(tint.a, 0.26f, 1e-5f);
}

TEST(Tween, KillWithoutCompletionRunsNoCompletionCallbackButCompleteDoes) {
    TweenManager manager;
    float value = 0;
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        Tween t = manager.To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 2.0f);
        // The name is copied into the callbacks because the parameter is gone by the time they
        // run; the log lives in the test and is held by reference.
        t.OnComplete([&log, name] { log.push_back(name + " complete"); }).OnKill([&log, name] { log.push_back(name + " kill"); });
        return t;
    };
    Tween killed = make("a");
    manager.Update(0.5f);
    float before = value;
    killed.Kill();
    manager.Update(0.5f);
    // Killing leaves the value where the last frame put it, neither at the start nor at the end.
    EXPECT_EQ(value, before);

    Tween completed = make("b");
    manager.Update(0.5f);
    // Acts at once, without waiting for an update: the end value is written, then the completion
    // callback runs, then the kill callback.
    completed.Complete();
    EXPECT_EQ(value, 8.0f);
    completed.Kill(true);  // already ended: nothing more
    Tween().Kill(true);    // an empty handle is no tween at all
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
}

TEST(Tween, WhatTheCallbacksOfAKilledTweenHoldIsLetGoAtOnce) {
    TweenManager manager;
    auto held = std::make_shared<int>(0);
    Tween t = manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    // The pointer has three owners after this line: the local one and one copy in each callback.
    // The tween is killed from inside its own OnUpdate, so the callback being run must be let go
    // as well by the time Update returns.
    t.OnUpdate([&t, held] { t.Kill(); }).OnComplete([held] {});
    manager.Update(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(held.use_count(), 1);  // the handle still keeps the tween's record
}

TEST(Tween, TimeScaleZeroAndPauseHoldATweenWhereItIs) {
    TweenManager manager;
    float scaled = 0, paused = 0, frozenByFrame = 0;
    Tween a = manager.FromTo(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::linear);
    Tween b = manager.FromTo(0.0f, 1.0f, 1.0f, [&](float v) { paused = v; }).SetEase(Ease::linear);
    bool started = false;
    manager.FromTo(0.0f, 1.0f, 1.0f, [&](float v) { frozenByFrame = v; }).OnStart([&] { started = true; });
    manager.Update(0);  // a frame under the engine's time scale 0: nothing starts
    EXPECT_FALSE(started);
    manager.Update(0.25f);
    // Both ways hold the value, but a tween with time scale 0 still counts as playing while a
    // paused one does not.
    a.SetTimeScale(0);
    b.Pause();
    manager.Update(0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-6f);
    EXPECT_NEAR(paused, 0.25f, 1e-6f);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    a.SetTimeScale(2);
    b.Play();
    manager.Update(0.25f);
    // At double speed the 0.25 frame counts as 0.5, so 0.25 becomes 0.75, while the resumed tween
    // adds just 0.25. The time spent held is not caught up.
    EXPECT_NEAR(scaled, 0.75f, 1e-6f);
    EXPECT_NEAR(paused, 0.5f, 1e-6f);
}

TEST(Tween, KillByIdEndsOnlyThatIdsTweens) {
    TweenManager manager;
    int pane = 0;
    std::vector<std::string> log;
    // An id may be an address or a number. Here the address of pane marks one tween and one
    // sequence as a group.
    manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {}).SetId(&pane).OnComplete([&] { log.push_back("pane 1"); });
    manager.CreateSequence().SetId(&pane).OnKill([&] { log.push_back("pane seq"); });
    manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {}).SetId(7).OnKill([&] { log.push_back("seven"); });
    // The true asks for completion, which is why "pane 1" is logged by an OnComplete. The result
    // counts what was ended, and a second call finds nothing left.
    EXPECT_EQ(manager.Kill(&pane, true), 2);
    EXPECT_EQ(manager.Kill(&pane), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"pane 1", "pane seq"}));
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST(Tween, TweensStartedByACallbackPlayFromTheNextFrame) {
    TweenManager manager;
    // A value outside the tween's range, so it shows whether the setter has run at all.
    float second = -1;
    // The new tween is added while Update is still going through the tweens. The 0.1 seconds left
    // over from this frame are not passed on to it.
    manager.FromTo(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] {
        manager.FromTo(0.0f, 1.0f, 1.0f, [&](float v) { second = v; }).SetEase(Ease::linear);
    });
    manager.Update(0.2f);
    EXPECT_EQ(second, -1);
    manager.Update(0.5f);
    EXPECT_NEAR(second, 0.5f, 1e-6f);
}

// The timeline of one sequence, seen through frames of different lengths: what lies
// earlier always happens first, and the values land where the timeline puts them.
TEST(Sequence, TimelineOfInsertJoinAppendAndCallbacks) {
    // The steps run from finer than any entry to one frame that swallows the whole timeline, and
    // the log must be the same for all of them.
    for (float step : {0.01f, 0.07f, 0.3f, 5.0f}) {
        TweenManager manager;
        std::vector<std::string> log;
        float y = 1.0f, scale = 1.0f, alpha = 0;
        Sequence seq = manager.CreateSequence();
        auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
        // 0.0-0.3 drop, 0.12-0.21 squash, 0.21-0.30 unsquash, joined with a fade, then
        // a pause and a last callback.
        seq.Insert(0.0f, manager.To<float>([&] { return y; }, [&](float v) { y = v; }, 0.0f, 0.3f)
                             .SetEase(Ease::outBack)
                             .OnComplete(note("drop done")));
        seq.Insert(0.12f, manager.To<float>([&] { return scale; }, [&](float v) { scale = v; }, 0.8f, 0.09f)
                              .OnStart(note("squash start")));
        // Starts at the moment the squash ends, so the squash must have written its exact end of
        // 0.8 before this tween reads its start value, even if both fall in one frame.
        seq.Insert(0.21f, manager.To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.09f)
                              .OnStart([&] { log.push_back(scale == 0.8f ? "unsquash from 0.8" : "unsquash early"); }));
        // Join starts together with the tween added just before, at 0.21, so the fade ends at
        // 0.71. With the interval of 0.1 the last callback falls at 0.81, which is the duration
        // checked below.
        seq.Join(manager.FromTo(0.0f, 1.0f, 0.5f, [&](float v) { alpha = v; }).OnComplete(note("fade done")));
        seq.InsertCallback(0.2f, note("at 0.2"));
        seq.AppendInterval(0.1f);
        seq.AppendCallback(note("end callback"));
        // Added last but due first: entries run by their time, not by the order in which they were
        // added.
        seq.InsertCallback(0.0f, note("at 0"));
        seq.OnComplete(note("sequence complete"));
        EXPECT_NEAR(seq.Duration(), 0.81f, 1e-5f);

        RunFor(manager, 0.8f, step);
        RunFor(manager, 0.2f, step);
        EXPECT_EQ(log, (std::vector<std::string>{"at 0", "squash start", "at 0.2", "unsquash from 0.8",
                                                 "drop done", "fade done", "end callback", "sequence complete"}))
            << "frame " << step;
        // outBack goes past its end on the way, yet the final value has to be exact.
        EXPECT_EQ(y, 0.0f);
        EXPECT_EQ(scale, 1.0f);
        EXPECT_EQ(alpha, 1.0f);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST(Sequence, KilledSequenceStopsItsTweensAndCompletedOneRunsThemToTheirEnds) {
    TweenManager manager;
    float a = 0, b = 0;
    std::vector<std::string> log;
    // Puts a at 0 to 1 second, b at 1 to 2 and the callback at 2, so after half a second b has not
    // started.
    auto build = [&] {
        Sequence seq = manager.CreateSequence();
        seq.Append(manager.FromTo(0.0f, 1.0f, 1.0f, [&](float v) { a = v; }));
        seq.Append(manager.FromTo(0.0f, 2.0f, 1.0f, [&](float v) { b = v; }).OnComplete([&] { log.push_back("b done"); }));
        seq.AppendCallback([&] { log.push_back("callback"); });
        seq.OnComplete([&] { log.push_back("seq done"); });
        return seq;
    };
    Sequence killed = build();
    manager.Update(0.5f);
    killed.Kill();
    manager.Update(2.0f);
    EXPECT_LT(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(log.empty());

    Sequence completed = build();
    manager.Update(0.5f);
    // Plays the rest of the timeline in order: a is finished, b is started and finished, and the
    // callbacks run before the sequence's own completion.
    completed.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b done", "callback", "seq done"}));
}

TEST(Sequence, EmptySequenceCompletesOnItsFirstFrameAndNestedSequencesPlayInside) {
    TweenManager manager;
    bool emptyDone = false;
    // The handle is dropped right away, so the manager has to keep the sequence going by itself.
    manager.CreateSequence().OnComplete([&] { emptyDone = true; });
    float shrink = 1, fade = 1, last = 0;
    Sequence outer = manager.CreateSequence();
    Sequence inner = manager.CreateSequence();
    inner.Insert(0, manager.FromTo(1.0f, 0.1f, 0.3f, [&](float v) { shrink = v; }));
    inner.Insert(0, manager.FromTo(1.0f, 0.0f, 0.3f, [&](float v) { fade = v; }));
    // The inner sequence takes up 0.3 as one block, since its two tweens run side by side; with
    // the pause and the last tween that makes 0.55.
    outer.Append(inner).AppendInterval(0.2f).Append(manager.FromTo(0.0f, 1.0f, 0.05f, [&](float v) { last = v; }));
    EXPECT_NEAR(outer.Duration(), 0.55f, 1e-6f);
    manager.Update(0.016f);
    EXPECT_TRUE(emptyDone);
    // At 0.316 in total the inner sequence is over and the outer one is in its pause, so the last
    // tween has not written anything yet.
    manager.Update(0.3f);
    EXPECT_FLOAT_EQ(shrink, 0.1f);
    EXPECT_FLOAT_EQ(fade, 0.0f);
    EXPECT_EQ(last, 0.0f);
    manager.Update(0.3f);
    EXPECT_EQ(last, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST(Sequence, TweenBelongsToOneSequenceBeforeItStarts) {
    TweenManager manager;
    Tween tween = manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    Sequence first = manager.CreateSequence();
    first.Append(tween);
    // A tween that already has an owner cannot be given to a second sequence.
    EXPECT_THROW(manager.CreateSequence().Append(tween), std::logic_error);
    Tween running = manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    manager.Update(0.1f);
    // By now the update has set both the tween and the sequence going, and joining them throws.
    EXPECT_THROW(first.Join(running), std::logic_error);
}

TEST(Sequence, CallbackMayKillItsOwnSequence) {
    TweenManager manager;
    Sequence seq = manager.CreateSequence();
    std::vector<std::string> log;
    // The kill callback runs inside Kill, before this lambda goes on, which is why "killed" is
    // logged ahead of "first".
    seq.AppendCallback([&] { seq.Kill(); log.push_back("first"); });
    seq.AppendInterval(1.0f);
    seq.AppendCallback([&] { log.push_back("second"); });
    seq.OnKill([&] { log.push_back("killed"); });
    // The frame is long enough to reach the second callback at 1 second, so the sequence must
    // notice within the same frame that it was killed and stop there.
    manager.Update(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"killed", "first"}));
}
