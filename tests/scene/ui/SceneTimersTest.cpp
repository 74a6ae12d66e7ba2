/*
 * Plays the in-scene timers frame by frame and compares their clock with what they show: the
 * animator's state, the material's fill and colours, and the sprite behind the ring. The simple
 * timers come from their factory methods, the order ring from a bubble template and the halftone
 * timer from a bare object. Some advance with the frames that Run plays, others only when the test
 * calls IncreaseTime or Refresh. The level's pause and the global DrawnLooks switch are shared
 * state, so a test that turns the switch off restores it on leaving.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "level/runtime/guests/Guests.h"
#include "platform/render/DrawnLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/SceneTemplates.h"
#include "scene/ui/timers/OrderTimer.h"
#include "scene/ui/timers/SimpleTimer.h"
#include "scene/ui/timers/UberHalftoneTimer.h"
#include "SceneUiFixture.h"

using Model::Director::GuestTimerState;
using View::SceneUI::Timers::OrderTimer;
using View::SceneUI::Timers::SimpleTimer;
using View::SceneUI::Timers::UberHalftoneTimer;

namespace {

class SceneTimersTest : public SceneUiTest {
protected:
    static int State(const SimpleTimer& timer) { return timer.animator->GetInteger("state"); }
    // Reads the fill last written to the material, which can lag behind timer.progress() while
    // looks are not updated. It dereferences the material, so a timer that may have none yet must
    // be checked first.
    static float Progress(const SimpleTimer& timer) { return timer.sprite->material()->GetFloat("_Progress"); }
    static Platform::Color Front(const SimpleTimer& timer) { return timer.sprite->material()->GetColor("_FrontColor"); }

    // An order timer of the Zev bubble's template, its ring run by hand: 4 s green,
    // 2 s yellow, 4 s red; red blinks towards pure blue so that the mix reads plainly.
    OrderTimer& PatienceRing() {
        auto& bubble = World::Hotel::SceneTemplates::Instantiate("SceneUI/Orders/GuestZevOrder", container);
        // The bubble's template must hold an OrderTimer among its children, since the result is
        // dereferenced unchecked. The ring's game is left alone here; a test that needs the
        // level's pause or its fixed state sets it.
        OrderTimer& timer = *bubble.GetComponentInChildren<OrderTimer>();
        timer.redFrontColor = {1, 0, 0, 1};
        timer.grayFrontColor = {0, 0, 1, 1};
        // Each entry is the second at which a stage begins and the last one ends red. At 5 s the
        // ring is 1 s into the 2 s of yellow, so its progress is 0.5.
        timer.times = std::array<float, 4>{0, 4, 6, 10};
        return timer;
    }
};

}  // namespace

// Half a second is 10 frames of 0.05 s, and the tolerance of 0.06 leaves room for about one frame
// more or less.
TEST_F(SceneTimersTest, ACommonTimerFillsWithFrameTimeThenHidesAndGoesASecondAfterItsEnd) {
    SimpleTimer& timer = SimpleTimer::CreateCommonTimer(game, *container, 1.0f);
    // The timer destroys itself during the test, after which the plain reference dangles. The Ref
    // turns false then, so the last checks ask only the Ref.
    const Platform::Ref<SimpleTimer> ref(timer);
    EXPECT_EQ(timer.gameObject().name(), "SimpleTimer");
    Run(0.5f);
    EXPECT_NEAR(Progress(timer), 0.5f, 0.06f);
    EXPECT_EQ(State(timer), int(SimpleTimer::State::working));
    EXPECT_EQ(Front(timer), timer.greenFront);
    EXPECT_EQ(timer.sprite->material()->GetColor("_BackColor"), timer.greenBack);

    // Brings the clock to 1.1 s, about 0.1 s past the end. The object still exists, already marked
    // as destroying, with its fill stopped at 1.
    Run(0.6f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(timer.destroying);
    EXPECT_EQ(State(timer), int(SimpleTimer::State::hidden));
    EXPECT_FLOAT_EQ(Progress(timer), 1.0f);
    // About 0.9 s after the end the timer is still there; the next 0.4 s carries it past the full
    // second of hiding.
    Run(0.8f);
    EXPECT_TRUE(ref) << "still hiding";
    Run(0.4f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTimersTest, UndrawnATimersClockEndsItOnTimeWithoutItsFillWhichComesBackWhenDrawnAgain) {
    // Restores the global switch on every way out, including the early return of a failed ASSERT,
    // so that later tests are drawn again.
    struct Undrawn {
        Undrawn() { Platform::DrawnLooks::SetUpdated(false); }
        ~Undrawn() { Platform::DrawnLooks::SetUpdated(true); }
    } undrawn;
    SimpleTimer& timer = SimpleTimer::CreateCommonTimer(game, *container, 1.0f);
    const Platform::Ref<SimpleTimer> ref(timer);
    // The material may still be null here. Comparing the pointer later shows that an undrawn timer
    // neither makes nor swaps one, and the saved progress shows that nothing is written into an
    // existing one.
    const Platform::Material* made = timer.sprite->material();
    const float madeProgress = made ? made->GetFloat("_Progress") : 0;
    Run(0.5f);
    EXPECT_NEAR(timer.progress(), 0.5f, 0.06f);
    EXPECT_EQ(State(timer), int(SimpleTimer::State::working));
    EXPECT_EQ(timer.sprite->material(), made);
    if (made) {
        EXPECT_EQ(made->GetFloat("_Progress"), madeProgress);
    }

    // The clock ran on while undrawn, so the fill returns at 0.5 + 0.2 = 0.7 instead of resuming
    // from where it was last drawn.
    Platform::DrawnLooks::SetUpdated(true);
    Run(0.2f);
    ASSERT_NE(timer.sprite->material(), nullptr);
    EXPECT_NEAR(Progress(timer), 0.7f, 0.06f);
    EXPECT_EQ(Front(timer), timer.greenFront);

    // The clock goes from 0.7 s to 1.1 s and ends the timer, yet the material keeps 0.7, because
    // the final fill of 1 is not written while undrawn.
    Platform::DrawnLooks::SetUpdated(false);
    Run(0.4f);
    EXPECT_TRUE(timer.destroying) << "the clock ended it as drawn";
    EXPECT_EQ(State(timer), int(SimpleTimer::State::hidden));
    EXPECT_NEAR(Progress(timer), 0.7f, 0.06f) << "the last fill written";
    Run(1.2f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTimersTest, ATimersColoursComeBackAfterAnOutsideWriteAndFollowANewColour) {
    // Ten seconds keep the end far away: the test plays only 0.4 s.
    SimpleTimer& timer = SimpleTimer::CreateCommonTimer(game, *container, 10.0f);
    Run(0.2f);
    Platform::Material& material = *timer.sprite->material();
    // Writes past the timer, straight into its material. The timer must put its colours back
    // within two frames, even though its own colour fields have not changed.
    material.SetColor("_BackColor", Platform::Color::black());
    material.SetColor("_FrontColor", Platform::Color::black());
    Run(0.1f);
    EXPECT_EQ(material.GetColor("_BackColor"), timer.greenBack);
    EXPECT_EQ(Front(timer), timer.greenFront);

    // Now the field changes instead of the material, and the new back colour must arrive without
    // disturbing the front.
    timer.greenBack = Platform::Color{0.25f, 0.5f, 0.75f, 1};
    Run(0.1f);
    EXPECT_EQ(material.GetColor("_BackColor"), timer.greenBack);
    EXPECT_EQ(Front(timer), timer.greenFront);
}

TEST_F(SceneTimersTest, TheLevelsTimerBoosterGivesTheCommonTimerItsOwnLook) {
    // Set before the timers are made, since the flag chooses the template at creation. It changes
    // the common timer only; the fire timer keeps its own look.
    game->boosters.boosters.timerBooster = true;
    EXPECT_EQ(SimpleTimer::CreateCommonTimer(game, *container, 1.0f).gameObject().name(), "TimeBoosterTimer");
    EXPECT_EQ(SimpleTimer::CreateFireTimer(game, *container, 1.0f).gameObject().name(), "FireTimer");
}

// With a duration of 0 the progress must read 0 and not the result of dividing by zero. The first
// advance ends the timer, and a second one after the end still answers false and changes nothing.
TEST_F(SceneTimersTest, ATimerOfNoDurationShowsNoProgressAndEndsOnItsFirstAdvance) {
    SimpleTimer& timer = SimpleTimer::CreateManualSleepTimer(game, *container, 0);
    EXPECT_FLOAT_EQ(Progress(timer), 0);
    EXPECT_FALSE(timer.IncreaseTime(0.01f));
    EXPECT_TRUE(timer.destroying);
    EXPECT_FALSE(timer.IncreaseTime(0.01f));
    EXPECT_FLOAT_EQ(Progress(timer), 0);
    EXPECT_EQ(State(timer), int(SimpleTimer::State::hidden));
}

TEST_F(SceneTimersTest, AManualTimerWaitsForItsCallerAndShowsWhetherItRuns) {
    SimpleTimer& timer = SimpleTimer::CreateManualColdTimer(game, *container, 4.0f);
    EXPECT_EQ(timer.gameObject().name(), "ColdTimer");
    EXPECT_EQ(State(timer), int(SimpleTimer::State::paused));
    EXPECT_EQ(Front(timer), timer.greenFrontInactive);
    ASSERT_TRUE(timer.inactiveObj);
    EXPECT_TRUE(timer.inactiveObj->activeSelf());
    // Frames alone do not move a manual timer: after a full second its time is still 0.
    Run(1.0f);
    EXPECT_FLOAT_EQ(timer.time, 0);

    // IncreaseTime answers true while time remains: 2 of 4 s gives 0.5. The second call reaches
    // exactly 4 s, which already counts as the end, so it answers false.
    EXPECT_TRUE(timer.IncreaseTime(2.0f));
    EXPECT_FLOAT_EQ(Progress(timer), 0.5f);
    // Switches three things together: the animator's state, the front colour and the object shown
    // while inactive.
    timer.SetVisuallyActive(true);
    EXPECT_EQ(State(timer), int(SimpleTimer::State::working));
    EXPECT_EQ(Front(timer), timer.greenFront);
    EXPECT_FALSE(timer.inactiveObj->activeSelf());
    EXPECT_FALSE(timer.IncreaseTime(2.0f));
}

TEST_F(SceneTimersTest, APausedLevelStopsTheTimerAndItsAnimator) {
    SimpleTimer& timer = SimpleTimer::CreateCommonTimer(game, *container, 2.0f);
    Run(0.5f);
    Pause(true);
    // Taken after the pause, so any frame that still advanced the clock would show as a
    // difference.
    const float at = timer.time;
    Run(1.0f);
    EXPECT_FLOAT_EQ(timer.time, at);
    EXPECT_FLOAT_EQ(timer.animator->speed(), 0);
    Pause(false);
    Run(0.5f);
    EXPECT_GT(timer.time, at);
    EXPECT_FLOAT_EQ(timer.animator->speed(), 1);
}

// Progress is counted within the stage, so 7.4 s gives (7.4 - 6) / 4 = 0.35. The front mixes red
// and grey by the blend: 0.8415 leaves 0.1585 of red and gives 0.8415 of blue. A negative blend
// counts as 0 for the colour, and from 10 s on both progress and blend stay at 1.
TEST_F(SceneTimersTest, ThePatienceRingBlinksFasterFromRedToGreyAndStaysGreyOnceItIsGone) {
    struct Case {
        float time;
        const char* back;
        float progress, blend;
        Platform::Color front;
    } cases[] = {
        {0, "sceneui/bubble_zev_green", 0, 0, {0.85f, 0.93f, 0.83f, 1}},
        {2, "sceneui/bubble_zev_green", 0.5f, 0, {0.85f, 0.93f, 0.83f, 1}},
        {5, "sceneui/bubble_zev_yellow", 0.5f, 0, {0.98f, 0.93f, 0.77f, 1}},
        {6.5f, "sceneui/bubble_zev_red", 0.125f, 0, {1, 0, 0, 1}},       // the first quarter of red is still
        {7.0f, "sceneui/bubble_zev_red", 0.25f, 0, {1, 0, 0, 1}},
        {7.4f, "sceneui/bubble_zev_red", 0.35f, 0.8415f, {0.1585f, 0, 0.8415f, 1}},
        {8.2f, "sceneui/bubble_zev_red", 0.55f, -0.9768f, {1, 0, 0, 1}},  // below 0: the colour stays red
        {10, "sceneui/bubble_zev_red", 1, 1, {0, 0, 1, 1}},
        {12, "sceneui/bubble_zev_red", 1, 1, {0, 0, 1, 1}},
    };
    OrderTimer& timer = PatienceRing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Sets the clock directly and redraws without playing a frame, so each case is exact and
        // independent of the one before.
        timer.time = c.time;
        timer.Refresh();
        const Platform::Material& material = *timer.sprite->material();
        EXPECT_EQ(timer.sprite->sprite, c.back);
        EXPECT_NEAR(material.GetFloat("_Progress"), c.progress, 1e-4f);
        EXPECT_NEAR(material.GetFloat("_Blend"), c.blend, 1e-3f);
        const Platform::Color front = material.GetColor("_FrontColor");
        EXPECT_NEAR(front.r, c.front.r, 1e-3f);
        EXPECT_NEAR(front.g, c.front.g, 1e-3f);
        EXPECT_NEAR(front.b, c.front.b, 1e-3f);
        EXPECT_FLOAT_EQ(material.GetFloat("_FlipXAxis"), 0);
    }
}

TEST_F(SceneTimersTest, ATutorialsFixedStatePinsTheRingAndAPauseStopsIt) {
    OrderTimer& timer = PatienceRing();
    timer.game = game;
    // The fixed state holds the clock at the start of red, 6 s, so progress and blend are both 0
    // even after a second of frames.
    game->guests.infiniteState = GuestTimerState::red;
    Run(1.0f);
    EXPECT_FLOAT_EQ(timer.time, 6);
    EXPECT_FLOAT_EQ(timer.sprite->material()->GetFloat("_Blend"), 0);
    EXPECT_FLOAT_EQ(timer.sprite->material()->GetFloat("_Progress"), 0);

    // With the fixed state lifted only the pause holds the ring at 6 s; once that ends too, the
    // clock goes on from there to 7 s.
    game->guests.infiniteState.reset();
    Pause(true);
    Run(1.0f);
    EXPECT_FLOAT_EQ(timer.time, 6);
    Pause(false);
    Run(1.0f);
    EXPECT_NEAR(timer.time, 7, 0.06f);
}

TEST_F(SceneTimersTest, UndrawnTheRingsClockRunsWithoutItsLookWhichComesBackWhenDrawnAgain) {
    struct Undrawn {
        Undrawn() { Platform::DrawnLooks::SetUpdated(false); }
        ~Undrawn() { Platform::DrawnLooks::SetUpdated(true); }
    } undrawn;
    OrderTimer& timer = PatienceRing();
    // A copy, because the sprite's name changes once the ring is drawn again.
    const std::string templateBack = timer.sprite->sprite;
    const Platform::Material* templateMaterial = timer.sprite->material();
    Run(5.0f);
    EXPECT_NEAR(timer.time, 5, 0.06f);
    EXPECT_EQ(timer.state(), GuestTimerState::yellow);
    EXPECT_EQ(timer.sprite->sprite, templateBack);
    EXPECT_EQ(timer.sprite->material(), templateMaterial);

    // Drawing resumes at the clock's present stage: 7 s is red with a progress of (7 - 6) / 4 =
    // 0.25, although yellow was never shown.
    Platform::DrawnLooks::SetUpdated(true);
    Run(2.0f);
    EXPECT_NEAR(timer.time, 7, 0.06f);
    EXPECT_EQ(timer.sprite->sprite, "sceneui/bubble_zev_red");
    ASSERT_NE(timer.sprite->material(), nullptr);
    EXPECT_NEAR(timer.sprite->material()->GetFloat("_Progress"), 0.25f, 0.02f);
}

TEST_F(SceneTimersTest, TheHalftoneTimerFadesBetweenItsBoundsOverItsDuration) {
    auto* object = Platform::GameObject::Create("Button", container);
    object->AddComponent<Platform::SpriteRenderer>();
    auto& timer = *object->AddComponent<UberHalftoneTimer>();
    timer.minProgress = 0.2f;
    timer.maxProgress = 0.8f;
    // The bounds come before Init, because Init already writes a fade from them: the upper bound
    // while there is no duration.
    timer.Init(game);
    EXPECT_FLOAT_EQ(timer.sprite->material()->GetFloat("_HalftoneFade"), 0.8f) << "no duration yet";
    timer.SetDuration(2.0f);
    // Halfway through the 2 s the fade is 0.2 + 0.6 * 0.5 = 0.5.
    Run(1.0f);
    EXPECT_NEAR(timer.sprite->material()->GetFloat("_HalftoneFade"), 0.5f, 0.02f);
    Pause(true);
    Run(1.0f);
    EXPECT_NEAR(timer.sprite->material()->GetFloat("_HalftoneFade"), 0.5f, 0.02f);
    // A direct call advances the timer even in a paused level. The clock passes its 2 s, so the
    // call answers false and the fade stops at the upper bound instead of overshooting.
    EXPECT_FALSE(timer.IncreaseTime(1.5f));
    EXPECT_FLOAT_EQ(timer.sprite->material()->GetFloat("_HalftoneFade"), 0.8f);
}
