/*
 * Drives the tutorial overlay through its whole life and checks states, tasks, events and layout
 * at chosen frames. Most scenarios call Show, wait out the fade with Settle, tap or Hide, then
 * compare the task's state, the overlay's state and the journal the fixture fills. The later tests
 * that measure texts and holes open the overlay once and then work on its message layer directly,
 * without fades between cases. The overlay is shared within a test, so a loop over cases has to
 * bring it back to closed before its next Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "OverlayFixture.h"
#include "platform/render/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/lessons/TutorialLesson.h"
#include "tutorial/overlay/MessageBalloon.h"
#include "tutorial/overlay/MessageLayer.h"
#include "tutorial/overlay/MessagePanel.h"

namespace {

using View::Components::HighlightElemId;
using TutorialKit::Avatar;
using TutorialKit::AvatarPlace;
using TutorialKit::ExitRule;
using TutorialKit::TutorialOverlay;
using TutorialKit::TutorialOverlayOptions;
using State = TutorialOverlay::State;

// A step with no elements and the default exit rule, so a tap on the shade is enough to close it.
TutorialOverlayOptions Bubble(std::string text) {
    return TutorialOverlayOptions(std::move(text), {}, Avatar::zidudi, AvatarPlace::MiddleCenter);
}

// A step that waits for a tap on a highlighted element. The list should not be empty: with no
// elements the options change the rule to tapOnScreen by themselves.
TutorialOverlayOptions Pointing(std::string text, std::vector<HighlightElemId> elements) {
    return TutorialOverlayOptions(std::move(text), std::move(elements), Avatar::zidudi, AvatarPlace::MiddleLeft,
                                  ExitRule::tapOnElement, std::nullopt, true);
}

// The task finishes when closing begins, not when the fade-out ends, so whatever waits on the task
// goes on while the overlay is still visible.
TEST_F(OverlayTest, ABubbleOpensClosesOnATapAnywhereAndFinishesItsTaskAsItStartsToHide) {
    auto task = TutorialOverlay::Show(Bubble("hello"));
    EXPECT_TRUE(TutorialOverlay::IsVisible());
    // The enter event is looked for after one frame, long before the fade-in is over.
    pump.Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"enter hello"});
    EXPECT_TRUE(TutorialOverlay::IsShowing().Value());
    Settle();
    EXPECT_EQ(overlay().state(), State::opened);
    // Being fully open doesn't finish the task; it waits for the tap.
    EXPECT_NE(task->state(), Core::UI::UITaskState::finished);

    TapShade();
    pump.Frames(1);
    EXPECT_EQ(task->state(), Core::UI::UITaskState::finished);
    EXPECT_EQ(overlay().state(), State::closing);
    EXPECT_EQ(journal.back(), "exit hello");
    EXPECT_TRUE(TutorialOverlay::IsVisible()) << "still fading out";
    Settle();
    EXPECT_EQ(overlay().state(), State::closed);
    EXPECT_FALSE(TutorialOverlay::IsVisible());
    EXPECT_FALSE(TutorialOverlay::IsShowing().Value());
}

// What closes an overlay: the tap's target against the exit rule, with the
// highlighted element on screen or gone.
TEST_F(OverlayTest, ExitRuleTable) {
    // A tap on the shade under tapOnElement leaves the step open while its element is there, but
    // closes it once the element is gone; otherwise the player would have nothing left to tap and
    // would be stuck.
    struct Case {
        ExitRule rule;
        bool onElement;
        bool elementGone;
        bool closes;
    } cases[] = {
        {ExitRule::tapOnScreen, false, false, true},  {ExitRule::tapOnScreen, true, false, true},
        {ExitRule::tapOnElement, false, false, false}, {ExitRule::tapOnElement, true, false, true},
        {ExitRule::tapOnElement, false, true, true},
    };
    auto& element = Element(HighlightElemId::hotelSecondRoomPlace, {200, 100});
    for (const Case& c : cases) {
        const std::string what = "rule " + std::to_string(int(c.rule)) + (c.onElement ? " on element" : " on shade") +
                                 (c.elementGone ? " gone" : "");
        // A row with elementGone leaves the element switched off, so the element is switched on
        // again before the overlay looks for it.
        element.gameObject().SetActive(true);
        TutorialOverlayOptions options("step", {HighlightElemId::hotelSecondRoomPlace}, Avatar::zev,
                                       AvatarPlace::UpperCenter, c.rule, std::nullopt, true);
        auto task = TutorialOverlay::Show(options);
        Settle();
        ASSERT_EQ(overlay().state(), State::opened) << what;
        // The target is read while the element is still there, since the cut-out may not stay in
        // place once the element is switched off.
        const Platform::Vector2 target = Centre(*area(0).selfRect);
        if (c.elementGone) element.gameObject().SetActive(false);
        if (c.onElement) Tap(target);
        else TapShade();
        pump.Frames(1);
        EXPECT_EQ(task->state() == Core::UI::UITaskState::finished, c.closes) << what;
        EXPECT_EQ(overlay().state() == State::opened, !c.closes) << what;
        // Brings the row that stayed open to closed. For the other rows the overlay is already
        // closing, and the call must not keep it from reaching closed within the second.
        TutorialOverlay::Hide();
        Settle();
        ASSERT_EQ(overlay().state(), State::closed) << what;
    }
}

TEST_F(OverlayTest, ATapOnAHighlightActivatesTheElementThatStepNamed) {
    auto& guest = Element(HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, {-300, -100});
    // Counts the activations the element itself reports, which shows that the tap reached the
    // named element and did more than close the overlay.
    int activated = 0;
    auto subscription = guest.onActivate.Subscribe([&] { ++activated; });
    auto task = TutorialOverlay::Show(Pointing("check in", {HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn}));
    Settle();
    // Both rectangles are taken in screen pixels, so the cut-out and the element compare directly
    // although they have different parents; half a pixel is allowed for rounding.
    const Platform::Rect hole = OnScreen(*area(0).selfRect), mark = OnScreen(
        dynamic_cast<Platform::RectTransform&>(guest.transform()));
    EXPECT_NEAR(hole.x + hole.width / 2, mark.x + mark.width / 2, 0.5) << "the cut-out sits on its element";
    EXPECT_NEAR(hole.y + hole.height / 2, mark.y + mark.height / 2, 0.5);
    EXPECT_TRUE(area(0).pointerIconObj->activeSelf()) << "the hand points at it";
    Tap(Centre(*area(0).selfRect));
    // The second tap comes with no frame between, when the first has already begun the close. It
    // must neither activate the element again nor add a second exit to the journal.
    Tap(Centre(*area(0).selfRect));
    pump.Frames(1);
    EXPECT_EQ(activated, 1) << "the closing tap, and no tap during the fade-out";
    EXPECT_EQ(task->state(), Core::UI::UITaskState::finished);
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter check in", "exit check in"})) << "one close however often";
}

// The avatar and balloon keep clear of the pointing hand as well as of the cut-out: the
// hand stands above a small element's top, and the panel right over the element hid it.
TEST_F(OverlayTest, ThePanelKeepsClearOfThePointingHandThroughItsWholeBob) {
    // The comparisons are strict, so rectangles that share an edge don't overlap: one ending at x
    // = 10 and one starting at x = 10 give false.
    auto overlapping = [](const Platform::Rect& a, const Platform::Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    // Three heights, 20 pixels apart, change how much room is left between the element and the
    // panel's place, so the panel has to be placed anew for each.
    for (float y : {-170.0f, -190.0f, -210.0f}) {
        auto& element = Element(HighlightElemId::hotelBlenderPlace, {-400, y});
        TutorialOverlay::Show(Pointing("tap the blender", {HighlightElemId::hotelBlenderPlace}));
        Settle();
        auto& panel = dynamic_cast<Platform::RectTransform&>(overlay().messageLayer->messagePanel->transform());
        auto& hand = dynamic_cast<Platform::RectTransform&>(area(0).pointerIconObj->transform());
        ASSERT_TRUE(area(0).pointerIconObj->activeSelf());
        // Following 90 frames, 0.9 s, checks the hand at the heights it moves through; one look
        // could catch it at a point where it happens to be clear.
        for (int frame = 0; frame < 90; ++frame) {
            pump.Frames(1);
            EXPECT_FALSE(overlapping(OnScreen(panel), OnScreen(hand))) << "element at " << y << ", frame " << frame;
            EXPECT_FALSE(overlapping(OnScreen(panel), OnScreen(*area(0).selfRect))) << "element at " << y;
        }
        TutorialOverlay::Hide();
        Settle();
        element.gameObject().SetActive(false);
        // The next pass makes another element with the same id. The old one is switched off and
        // destroyed, and a frame is pumped, so that the overlay can't pick it up instead.
        Platform::GameObject::Destroy(&element.gameObject());
        pump.Frames(1);
    }
}

// No element is made for this id, so the step has nothing to point at. The exit rule is still
// tapOnElement, yet a tap on the shade must finish the task.
TEST_F(OverlayTest, AMissingElementShowsNoCutOutAndAnyTapCloses) {
    auto task = TutorialOverlay::Show(Pointing("where", {HighlightElemId::uiTestMissingElement}));
    Settle();
    EXPECT_EQ(overlay().state(), State::opened);
    EXPECT_TRUE(layer().hasMissingElements());
    EXPECT_FALSE(area(0).gameObject().activeSelf());
    // The shading's first ellipse is parked off the screen, so no hole is drawn even though the
    // step named an element.
    EXPECT_EQ(layer().mat()->GetVector("_PosAndSize1"), TutorialKit::HighlightsOverlay::offScreenEllipse);
    TapShade();
    pump.Frames(1);
    EXPECT_EQ(task->state(), Core::UI::UITaskState::finished);
}

TEST_F(OverlayTest, TwoShowsInARowCloseTheFirstFullyBeforeTheSecondOpens) {
    std::vector<std::string> finished;
    auto first = TutorialOverlay::Show(Bubble("one"));
    // The task's end is written into the same journal as the events, which lets one comparison
    // check their order: the first task ends after its own exit and before the second enter.
    Core::UI::SubscribeOnce(first->onEndQueue(), [&] { finished.push_back("one"); journal.push_back("task one"); });
    auto second = TutorialOverlay::Show(Bubble("two"));
    Core::UI::SubscribeOnce(second->onEndQueue(), [&] { journal.push_back("task two"); });
    // No tap is sent here: the second Show by itself makes the first step close. Three seconds
    // cover the fades of the first step and the fade-in of the second.
    Settle();
    Settle();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter one", "exit one", "task one", "enter two"}));
    EXPECT_EQ(overlay().state(), State::opened);
    EXPECT_EQ(Describe(overlay().currentOptions().get()), "two");
    TapShade();
    Settle();
    EXPECT_EQ(journal.back(), "task two");
}

// A tap during the fade-in is kept and acted on when the fade-in ends. It neither cuts the fade
// short nor gets lost.
TEST_F(OverlayTest, ATapDuringTheFadeInClosesRightAfterIt) {
    auto task = TutorialOverlay::Show(Bubble("quick"));
    // Five frames are 0.05 s, early enough for the overlay to be still opening; the assertion
    // stops the test if the fade ever becomes shorter than that.
    pump.Frames(5);
    ASSERT_EQ(overlay().state(), State::opening);
    TapShade();
    // Two taps must count as one request to close. If the second were left over, it would close
    // the step shown next.
    TapShade();
    pump.Frames(5);
    EXPECT_EQ(overlay().state(), State::opening) << "the fade-in plays on";
    EXPECT_NE(task->state(), Core::UI::UITaskState::finished);
    pump.RunUntil([&] { return overlay().state() != State::opening; }, 200);
    pump.Frames(1);
    EXPECT_EQ(overlay().state(), State::closing);
    EXPECT_EQ(task->state(), Core::UI::UITaskState::finished);
    // Shown while the first step is still closing, so one second covers the rest of that fade-out
    // and the other the new fade-in.
    auto next = TutorialOverlay::Show(Bubble("next"));
    Settle();
    Settle();
    EXPECT_EQ(overlay().state(), State::opened) << "the second tap does not close the next step";
    EXPECT_EQ(journal, (std::vector<std::string>{"enter quick", "exit quick", "enter next"}));
}

// Hide raises its exit event even when there was no step, and the event then carries null options,
// which Describe writes as "none". A listener to exit events has to accept a null pointer.
TEST_F(OverlayTest, HideWithNothingShownFiresAnExitWithoutOptions) {
    TutorialOverlay::Hide();
    Settle();
    EXPECT_EQ(journal, std::vector<std::string>{"exit none"});
    EXPECT_EQ(overlay().state(), State::closed);
}

// The constructor itself changes the rule, before any Show, so code that reads exitRule from the
// options sees the rule that will apply.
TEST_F(OverlayTest, TapOnElementWithoutElementsFallsBackToTapOnScreen) {
    TutorialOverlayOptions options("x", {}, Avatar::zev, AvatarPlace::LowerLeft, ExitRule::tapOnElement);
    EXPECT_EQ(options.exitRule, ExitRule::tapOnScreen);
    TutorialOverlayOptions defaults;
    EXPECT_FALSE(defaults.message);
    EXPECT_TRUE(defaults.elements.empty());
    EXPECT_EQ(defaults.place, AvatarPlace::MiddleCenter);
    EXPECT_TRUE(defaults.useScreenShading);
    EXPECT_TRUE(defaults.showTextBalloon);
}

// Where the panel stands and how it faces: the balloon opens towards the screen's
// middle, the avatar turned when it opens to the left.
TEST_F(OverlayTest, PlaceBalloonSideAndMirrorTable) {
    using Side = TutorialKit::MessagePanel::BalloonPosition;
    // The three right-hand places open to the left and the other six to the right, the centre
    // column included.
    const struct {
        AvatarPlace place;
        Side side;
    } cases[] = {
        {AvatarPlace::UpperLeft, Side::right},   {AvatarPlace::UpperCenter, Side::right},
        {AvatarPlace::UpperRight, Side::left},   {AvatarPlace::MiddleLeft, Side::right},
        {AvatarPlace::MiddleCenter, Side::right}, {AvatarPlace::MiddleRight, Side::left},
        {AvatarPlace::LowerLeft, Side::right},   {AvatarPlace::LowerCenter, Side::right},
        {AvatarPlace::LowerRight, Side::left},
    };
    for (const auto& c : cases) {
        const std::string what = TutorialKit::MessageLayer::PlaceName(c.place);
        auto task = TutorialOverlay::Show(TutorialOverlayOptions("Hello there", {}, Avatar::zev, c.place));
        Settle();
        TutorialKit::MessagePanel& panel = *overlay().messageLayer->messagePanel;
        // The panel is moved under an object named after the place, so its parent's name tells
        // where it stands.
        EXPECT_EQ(panel.transform().parent()->gameObject().name(), what);
        EXPECT_EQ(panel.leftBalloon->gameObject().activeSelf(), c.side == Side::left) << what;
        EXPECT_EQ(panel.rightBalloon->gameObject().activeSelf(), c.side == Side::right) << what;
        // Mirrored: the picture's left edge drawn right of its right edge.
        Platform::Vector3 corners[4];
        // Corner 0 is the picture's own lower left and corner 2 its upper right. Unmirrored they
        // might lie at x = 100 and 180; mirrored the same corners come out at 180 and 100, so the
        // comparison turns true.
        dynamic_cast<Platform::RectTransform&>(panel.avatarZevObj->transform()).GetWorldCorners(corners);
        EXPECT_EQ(corners[0].x > corners[2].x, c.side == Side::left) << what;
        const Platform::Rect onScreen = OnScreen(*panel.selfRect);
        EXPECT_GE(onScreen.x, 0) << what;
        // Half a pixel over 1280 and 720 is accepted, so rounding in the layout doesn't fail a
        // panel that stands right at the edge.
        EXPECT_LE(onScreen.x + onScreen.width, 1280.5f) << what;
        EXPECT_GE(onScreen.y, 0) << what;
        EXPECT_LE(onScreen.y + onScreen.height, 720.5f) << what;
        // The places have no elements to tap, so the shade closes the step, and the next place
        // starts from a closed overlay.
        TapShade();
        Settle();
    }
}

TEST_F(OverlayTest, TheSpeakerAndTheTapHintFollowTheOptions) {
    // The message is given as a text key here, so the balloon has to look it up in the current
    // language; the expected words are the English ones chosen in SetUp.
    auto task = TutorialOverlay::Show(TutorialOverlayOptions(Core::Nls::TextId0("Tutor.01.01.level1.helloBubble.zidudi.text"),
                                                             {}, Avatar::none));
    Settle();
    TutorialKit::MessagePanel& panel = *overlay().messageLayer->messagePanel;
    // This reference is used again for the second step: that one stands at MiddleLeft, which also
    // opens to the right, so it is the same balloon.
    TutorialKit::MessageBalloon& balloon = *panel.rightBalloon;
    EXPECT_EQ(balloon.messageTxt->text, "Welcome to our little hotel! I'm so glad you're here.");
    EXPECT_TRUE(balloon.tapHintTxt->gameObject().activeSelf());
    EXPECT_EQ(balloon.tapHintTxt->text, "Tap to continue");
    EXPECT_FALSE(balloon.cornerObj->activeSelf()) << "no tail without a speaker";
    EXPECT_FALSE(panel.avatarRect->gameObject().activeSelf());
    TapShade();
    Settle();

    Element(HighlightElemId::uiGameScreenGoalSlider, {0, 300});
    task = TutorialOverlay::Show(Pointing("tap it", {HighlightElemId::uiGameScreenGoalSlider}));
    Settle();
    EXPECT_FALSE(balloon.tapHintTxt->gameObject().activeSelf()) << "only a tap on the element goes on";
    EXPECT_TRUE(panel.avatarZidudiObj->activeSelf());
    EXPECT_FALSE(panel.avatarZevObj->activeSelf());
    TutorialOverlay::Hide();
    Settle();

    task = TutorialOverlay::Show(TutorialOverlayOptions());
    Settle();
    EXPECT_FALSE(overlay().messageLayer->gameObject().activeSelf()) << "no message: no avatar, no balloon";
}

TEST_F(OverlayTest, WithoutShadingATransparentBlockerStandsInstead) {
    // The shade's layer is off here, so the blocker has to catch the tap instead; without it a tap
    // would have nothing of the overlay to land on and the task would stay open.
    auto task = TutorialOverlay::Show(TutorialOverlayOptions("plain", {}, Avatar::zev, AvatarPlace::LowerCenter,
                                                             ExitRule::tapOnScreen, std::nullopt, false, false));
    Settle();
    EXPECT_FALSE(layer().gameObject().activeSelf());
    EXPECT_TRUE(overlay().screenBlockerObj->activeSelf());
    TapShade();
    pump.Frames(1);
    EXPECT_EQ(task->state(), Core::UI::UITaskState::finished);
}

}  // namespace

namespace {

// Every balloon text of the first-level lesson, and the tap hint, fit the balloon in
// each of the eight languages.
TEST_F(OverlayTest, TheFirstLessonsTextsFitTheirBalloonInEveryLanguage) {
    const char* keys[] = {
        "Tutor.01.01.level1.helloBubble.zidudi.text",       "Tutor.01.02.level1.checkInTutor.zidudi.text1",
        "Tutor.01.03.level1.checkInTutor.zidudi.text2",     "Tutor.01.04.level1.checkOutBuble.zidudi.text",
        "Tutor.01.05.level1.checkOutTutor.zidudi.text",     "Tutor.01.06.level1.helloBubble.zev.text",
        "Tutor.01.07.level1.soapTutor.zev.text1",           "Tutor.01.08.level1.soapTutor.zev.text2",
        "Tutor.01.09.level1.soapBubble.zev.text",           "Tutor.01.10.level1.mainObjectivePanelBuble.zidudi.text",
        "Tutor.01.11.level1.guestsPanelBubble.zidudi.text", "Tutor.01.12.level1.gameBubble.zidudi.text",
    };
    // Opened once so that the message layer is live. The loops then call SetUp on it directly: 8
    // languages x 12 keys x 2 places make 192 cases with no fades to wait for.
    auto task = TutorialOverlay::Show(Bubble("-"));
    Settle();
    TutorialKit::MessageLayer& message = *overlay().messageLayer;
    for (int lang = 0; lang < 8; ++lang) {
        // The language is set before GetText is called below, since the text is looked up at that
        // moment.
        Core::Nls::NLS::SetLang(static_cast<Core::Nls::Lang>(lang));
        for (const char* key : keys)
            for (AvatarPlace place : {AvatarPlace::MiddleCenter, AvatarPlace::MiddleRight}) {
                message.SetUp(place, Avatar::zev, Core::Nls::TextId0(std::string(key)).GetText(), true);
                // The layout must be brought up to date before Overflows is asked, or the measure
                // could belong to the former text.
                Platform::Canvas::ForceUpdateCanvases();
                // MiddleCenter uses the right balloon and MiddleRight the left one, so the two
                // places between them measure both balloons.
                const TutorialKit::MessageBalloon& balloon =
                    *message.messagePanel->BalloonOn(TutorialKit::MessagePanel::BalloonSideFor(place));
                const std::string what = std::string(key) + " in language " + std::to_string(lang);
                // An empty text fits any balloon, so it has to be ruled out before the overflow
                // checks mean anything.
                EXPECT_FALSE(balloon.messageTxt->text.empty()) << what;
                EXPECT_FALSE(balloon.messageTxt->Overflows()) << what;
                EXPECT_FALSE(balloon.tapHintTxt->Overflows()) << what;
            }
    }
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
    std::string tooLong;
    // Sixty times 15 characters make 900, far more than a balloon can hold. This case must
    // overflow; if it didn't, the checks above would pass whatever the texts were.
    for (int i = 0; i < 60; ++i) tooLong += "Overlong words ";
    message.SetUp(AvatarPlace::MiddleCenter, Avatar::zev, tooLong, true);
    Platform::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(message.messagePanel->rightBalloon->messageTxt->Overflows()) << "the check measures";
}

// A balloon over a highlighted element moves off it, above or below, and clear of it by
// more than the rounding of its edges: a room high on the screen whose hole reaches into
// the middle place's panel, at several depths, and the pictured room of lesson 40.
TEST_F(OverlayTest, TheBalloonMovesClearOfAHoleReachingIntoItsPlace) {
    auto task = TutorialOverlay::Show(Bubble("-"));
    Settle();
    TutorialKit::MessageLayer& message = *overlay().messageLayer;
    message.SetUp(AvatarPlace::MiddleCenter, Avatar::zidudi, "Some guests would like a drink while they wait.", true);
    Platform::Canvas::ForceUpdateCanvases();
    // Works in world units, not screen pixels, as KeepClearOf is given its holes and bounds in the
    // same units. Corners 0 and 2 are opposite, so their differences are the width and height.
    auto worldRect = [](const Platform::RectTransform& rect) {
        Platform::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return Platform::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    };
    auto& panel = dynamic_cast<Platform::RectTransform&>(message.messagePanel->transform());
    const Platform::Rect bounds = worldRect(*overlay().selfRect);
    // Taken before any move: the holes are derived from this place, and the panel has to come back
    // to it at the end.
    const Platform::Rect home = worldRect(panel);
    std::vector<Platform::Rect> holes;
    // The depth is the share of the panel's height the hole reaches down from its top. With a
    // panel 2 high whose top is at 5, a depth of 0.3 starts the hole at 5 - 0.6 = 4.4 and ends it
    // at 4.4 + 1.9 = 6.3.
    for (float depth : {0.1f, 0.3f, 0.456f, 0.6f})
        holes.push_back({home.x + home.width * 0.25f, home.yMax() - home.height * depth, home.width * 0.25f,
                         home.height * 0.95f});
    holes.push_back({8.87f, 5.52f, 3.26f, 4.76f});
    for (const Platform::Rect& hole : holes) {
        SCOPED_TRACE("hole from " + std::to_string(hole.yMin()) + " to " + std::to_string(hole.yMax()));
        message.KeepClearOf({hole}, bounds);
        const Platform::Rect moved = worldRect(panel);
        // Either side will do, but the comparison is strict: a panel that just touches the hole's
        // edge fails.
        EXPECT_TRUE(moved.yMax() < hole.yMin() || moved.yMin() > hole.yMax())
            << "panel from " << moved.yMin() << " to " << moved.yMax();
        // Moving clear must not push the panel off the overlay, so a side without enough room is
        // no answer.
        EXPECT_GE(moved.yMin(), bounds.yMin());
        EXPECT_LE(moved.yMax(), bounds.yMax());
    }
    // With no holes the panel goes home, which shows that the earlier moves didn't shift the place
    // it returns to.
    message.KeepClearOf({}, bounds);
    EXPECT_FLOAT_EQ(worldRect(panel).y, home.y) << "back at its place";
}

// Every balloon of every lesson the game carries fits its text, at the step's own place,
// in each of the eight languages.
TEST_F(OverlayTest, EveryLessonsBalloonTextsFitAtTheirPlaceInEveryLanguage) {
    const Core::AppModule::Tutorial::LessonsMeta registry;
    auto task = TutorialOverlay::Show(Bubble("-"));
    Settle();
    TutorialKit::MessageLayer& message = *overlay().messageLayer;
    struct Balloon {
        Core::Nls::TextId0 key;
        AvatarPlace place;
        Avatar avatar;
    };
    std::vector<Balloon> balloons;
    for (const auto& entry : registry.metas()) {
        // An entry without a factory has no steps to read, and calling an empty one would fail.
        if (!entry.make) continue;
        const auto lesson = entry.make(std::make_shared<const Core::AppModule::Tutorial::LessonStartContext>(
            Core::AppModule::Tutorial::LessonStartTriggerEvent::none));
        for (const auto& step : lesson->stepInfos()) {
            // Steps without an overlay or without a message show no balloon; the first check also
            // guards the second, which reads through the options.
            if (!step.overlayOptions || !step.overlayOptions->message) continue;
            // A literal message has no key and is the same in all languages, so it is left out of
            // this check.
            const auto* key = std::get_if<Core::Nls::TextId0>(&*step.overlayOptions->message);
            if (!key) continue;
            // The key, place and avatar are kept by value in the list, because the lesson made
            // above is gone at the end of its turn in the loop.
            balloons.push_back({*key, step.overlayOptions->place, step.overlayOptions->avatar});
        }
    }
    // A language is switched once for all the balloons: a switch reads its texts anew.
    for (int lang = 0; lang < 8; ++lang) {
        Core::Nls::NLS::SetLang(static_cast<Core::Nls::Lang>(lang));
        for (const Balloon& b : balloons) {
            message.SetUp(b.place, b.avatar, b.key.GetText(), true);
            Platform::Canvas::ForceUpdateCanvases();
            const TutorialKit::MessageBalloon& balloon =
                *message.messagePanel->BalloonOn(TutorialKit::MessagePanel::BalloonSideFor(b.place));
            const std::string what = std::string(b.key.key) + " in language " + std::to_string(lang);
            // A text equal to its own key counts as no text: it isn't empty and might fit the
            // balloon, so the other checks could let it through.
            EXPECT_FALSE(balloon.messageTxt->text.empty() || balloon.messageTxt->text == b.key.key) << what << ": no text";
            EXPECT_FALSE(balloon.messageTxt->Overflows()) << what;
        }
    }
    const std::size_t checked = balloons.size();
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
    // If the registry gave no balloons, the loops above would check nothing and pass; this floor
    // makes that case fail.
    EXPECT_GT(checked, 100u);
}

}  // namespace
