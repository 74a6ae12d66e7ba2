// The level widgets: the timer's text, the goal pane of the popups around a level with
// its outlines, and the particles that stop while the level is paused.
#include <gtest/gtest.h>

#include <string>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/screens/level/GameTimer.h"
#include "ui/screens/level/GoalTypeIcon.h"
#include "ui/screens/level/PauseableParticleSystem.h"
#include "ui/screens/level/PopupGoalPane.h"
#include "LevelScreenFixture.h"

using Model::Level::GoalType;
using Outline = View::Components::Helpers::IconWithOutline::OutlineColor;
using View::Components::PopupGoalPane;

namespace {

struct TimerCase {
    float secondsLeft;
    const char* shown;
};

class TimerTextTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTextTest, TheTimeLeftShowsAsMinutesAndSeconds) {
    // Seconds are cut off, not rounded: 59.99 shows 00:59 rather than 01:00, and 0.3 already shows
    // 00:00. A negative time is held at zero.
    EXPECT_EQ(View::Components::GameTimer::FormatTimeLeft(GetParam().secondsLeft), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, TimerTextTest,
                         ::testing::Values(TimerCase{65.4f, "01:05"}, TimerCase{0.3f, "00:00"}, TimerCase{0, "00:00"},
                                           TimerCase{-2, "00:00"}, TimerCase{59.99f, "00:59"},
                                           TimerCase{600, "10:00"}));

class LevelWidgetsTest : public LevelScreenTest {
protected:
    // A goal pane built in code as a popup's template holds it.
    PopupGoalPane& MakePane() {
        // The pane has no template behind it here, so each reference that a template would supply
        // is created and assigned by hand. Children hang under the root, which makes them inactive
        // in the hierarchy when the root is.
        auto* root = Platform::GameObject::Create("Pane", nullptr, Platform::TransformKind::rect);
        auto& pane = *root->AddComponent<PopupGoalPane>();
        const auto child = [root](const char* name) {
            return Platform::GameObject::Create(name, &root->transform(), Platform::TransformKind::rect);
        };
        const auto textOn = [&](const char* name) { return child(name)->AddComponent<Platform::Text>(); };
        const auto outlined = [&](const char* name) {
            // Both rings are given real images, because OutlineOf reads the active state of their
            // objects and would dereference an empty reference otherwise.
            auto* icon = child(name)->AddComponent<View::Components::Helpers::IconWithOutline>();
            for (auto* ring : {&icon->outlineGreen, &icon->outlineRed})
                *ring = Platform::GameObject::Create("Ring", &icon->transform(), Platform::TransformKind::rect)
                            ->AddComponent<Platform::Image>();
            return icon;
        };
        auto* type = child("GoalType")->AddComponent<View::Components::GoalTypeIcon>();
        // The icons are looked up by the number of the goal type, so the position in this list is
        // what counts; the names are just labels for the objects.
        for (const char* name : {"Guests", "Coins", "Likes", "Smiles", "Rooms"}) type->icons.emplace_back(outlined(name));
        pane.goalTypeIcon = type;
        pane.goalPaneSimple = child("Simple");
        pane.goalSimpleTxt = textOn("SimpleValue");
        pane.goalPaneFailed = child("Failed");
        pane.goalFailedProgressTxt = textOn("Progress");
        pane.goalFailedTotalTxt = textOn("Total");
        pane.noBanishIcon = child("NoBanish");
        pane.noTrashIcon = child("NoTrash");
        pane.noExpireIcon = child("NoExpire");
        pane.noBanishOutline = outlined("NoBanishOutline");
        pane.noTrashOutline = outlined("NoTrashOutline");
        pane.noExpireOutline = outlined("NoExpireOutline");
        pane.noTrashIconTooltipBtn = child("NoTrashTip")->AddComponent<View::Components::Tooltips::SimpleTextTooltipBtn>();
        return pane;
    }
    static Outline OutlineOf(const View::Components::Helpers::IconWithOutline& icon) {
        // Green is looked at first, so an icon with both rings active would read as green; a red
        // result therefore also proves that the green ring is off.
        if (icon.outlineGreen->gameObject().activeSelf()) return Outline::green;
        if (icon.outlineRed->gameObject().activeSelf()) return Outline::red;
        return Outline::none;
    }
};

TEST_F(LevelWidgetsTest, ALostLevelsPaneShowsTheReachedValueAndRedWhereItFailed) {
    // The goal is 120 likes and the status below reports 95, so the goal was missed and its icon
    // has to turn red.
    meta->goalValue = Model::Level::LevelGoal(GoalType::likes, 120);
    // Of the three restrictions the level has only the trash one, and the status marks that one as
    // failed. The other two serve as the contrast: their outlines come out green while the banish
    // icon stays hidden.
    meta->noTrashValue = true;
    meta->noBanishValue = false;
    meta->noExpireValue = false;
    PopupGoalPane& pane = MakePane();
    Model::Game::GameGoalsStatus status;
    status.gameOver = true;
    status.goalProgress = 95;
    status.noTrashRestrictionFailed = true;
    pane.Init(app, *meta, status);

    EXPECT_FALSE(pane.goalPaneSimple->activeSelf());
    EXPECT_TRUE(pane.goalPaneFailed->activeSelf());
    EXPECT_EQ(pane.goalFailedProgressTxt->text, "95");
    EXPECT_EQ(pane.goalFailedTotalTxt->text, "120");
    // The shown icon is compared by identity with the entry for likes, so showing another icon
    // with the right colour would still fail.
    auto* shown = pane.goalTypeIcon->shownIcon();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, pane.goalTypeIcon->icons[size_t(GoalType::likes)].Get()) << "only the likes icon";
    EXPECT_EQ(OutlineOf(*shown), Outline::red);
    EXPECT_EQ(OutlineOf(*pane.noTrashOutline), Outline::red);
    EXPECT_EQ(OutlineOf(*pane.noBanishOutline), Outline::green) << "a restriction the level lacks did not fail";
    EXPECT_EQ(OutlineOf(*pane.noExpireOutline), Outline::green);
    EXPECT_TRUE(pane.noTrashIcon->activeSelf());
    EXPECT_FALSE(pane.noBanishIcon->activeSelf());
    EXPECT_FALSE(pane.noTrashIconTooltipBtn->tooltipText.empty());

    // Hiding has to clear outlines that were coloured a moment ago, the goal's as well as the
    // restriction's.
    pane.VisibleOutlines(false);
    EXPECT_EQ(OutlineOf(*shown), Outline::none);
    EXPECT_EQ(OutlineOf(*pane.noTrashOutline), Outline::none);
}

TEST_F(LevelWidgetsTest, TheStartPopupsPaneShowsThePlainGoalWithoutOutlines) {
    meta->goalValue = Model::Level::LevelGoal(GoalType::rooms, 14);
    PopupGoalPane& pane = MakePane();
    // With no status there is no win or loss to report, so the pane uses the simple layout with
    // the bare goal value.
    pane.Init(app, *meta, std::nullopt);
    EXPECT_TRUE(pane.goalPaneSimple->activeSelf());
    EXPECT_FALSE(pane.goalPaneFailed->activeSelf());
    EXPECT_EQ(pane.goalSimpleTxt->text, "14");
    EXPECT_EQ(OutlineOf(*pane.goalTypeIcon->shownIcon()), Outline::none);
    EXPECT_EQ(OutlineOf(*pane.noTrashOutline), Outline::none);
    // Asking for outlines must not invent a colour: without a status, visible and hidden look the
    // same.
    pane.VisibleOutlines(true);
    EXPECT_EQ(OutlineOf(*pane.noTrashOutline), Outline::none) << "nothing to colour without a level's result";
}

TEST_F(LevelWidgetsTest, ParticlesStopWhileTheLevelIsPausedAndGoOnAfter) {
    auto* object = Platform::GameObject::Create("Sparks");
    auto* particles = object->AddComponent<Platform::ParticleSystem>();
    // The component is given no reference to the particles or the level; it works on its own
    // object and learns of the pause through the global event fired below.
    object->AddComponent<View::Components::PauseableParticleSystem>();
    particles->Play();
    ASSERT_TRUE(particles->isPlaying());
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PauseGameEvent>::Fire(
        Model::GameEvents::Events::PauseGameEvent(true));
    // Checks for paused rather than merely not playing, since a stopped system could not go on
    // from where it was.
    EXPECT_TRUE(particles->isPaused());
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PauseGameEvent>::Fire(
        Model::GameEvents::Events::PauseGameEvent(false));
    EXPECT_TRUE(particles->isPlaying());
    // The object has no parent in the fixture, so the test that created it also removes it,
    // together with its reaction to the pause event.
    Platform::GameObject::DestroyImmediate(object);
}

TEST_F(LevelWidgetsTest, TheLevelTimerCountsTheLevelsTimeLeft) {
    auto& hud = StartWithScreen(Plans({Plan(1, 60000)}));
    // The value is chosen so that the frames run next cannot change the text: even with the 0.3 s
    // taken off, 65.1 still shows 01:05.
    game->time.levelTimeLeft = 65.4f;
    pump.Advance(0.3f);
    EXPECT_EQ(hud.levelGameTimer->timeTxt->text, "01:05");
    game->time.levelTimeLeft = 0.3f;
    // At most 0.3 s was left, so the text is 00:00 whether or not these frames have already used
    // it up.
    pump.Advance(0.3f);
    EXPECT_EQ(hud.levelGameTimer->timeTxt->text, "00:00");
}

}  // namespace
