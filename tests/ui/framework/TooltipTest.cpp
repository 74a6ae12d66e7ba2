// Tooltips: where a flexible tooltip goes (the side that fits, the order of the
// fallbacks, the sideways clamp of its body), the tap that closes a tooltip and still
// reaches what lies under it, and the shipped tooltip templates in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Singletons.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/UiFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "scene/audio/Sounds.h"
#include "platform/Log.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/buttons/Btn.h"
#include "common/Reward.h"
#include "ui/framework/tooltips/BaseTooltip.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/framework/tooltips/ItemRewardsTooltip.h"
#include "ui/framework/tooltips/FlexibleTooltipWrapper.h"
#include "ui/framework/tooltips/SimpleFlexibleTextTooltip.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/framework/tooltips/SimpleTextTooltipBtn.h"
#include "ui/framework/tooltips/TooltipBehaviour.h"
#include "ui/framework/tooltips/TooltipPlacement.h"
#include "ui/framework/tooltips/TooltipWrapper.h"

using namespace Platform;
using namespace Core::UI::Pref;
using namespace Core::UI::Pref::Tooltips;
namespace Placement = Core::UI::Pref::Tooltips::TooltipPlacement;
using Core::Components::Basic::Btn;
using View::Components::Tooltips::SimpleTextTooltip;
using View::Components::Tooltips::SimpleTextTooltipBtn;
using D = TooltipArrowDirection;

namespace {

// A 1280 x 720 screen, an arrow of 40 x 24 with its pivot in the middle, a body of
// 360 x 100 and a source of 100 x 60 whose lower-left corner is given.
Placement::ScreenMeasures Measures(Vector2 sourceAt, Vector2 sourceSize = {100, 60}, Vector2 body = {360, 100}) {
    // Y grows upward, so the top corners add the height: Measures({590, 330}) spans 590 to 690
    // across and 330 to 390 up.
    Placement::ScreenMeasures m;
    m.sourceBL = sourceAt;
    m.sourceTL = {sourceAt.x, sourceAt.y + sourceSize.y};
    m.sourceTR = {sourceAt.x + sourceSize.x, sourceAt.y + sourceSize.y};
    m.sourceBR = {sourceAt.x + sourceSize.x, sourceAt.y};
    m.screen = {1280, 720};
    m.arrowWidth = 40;
    m.arrowHeight = 24;
    m.bodyWidth = body.x;
    m.bodyHeight = body.y;
    m.arrowPivotX = 0.5f;
    return m;
}

// The direction names the side of the body that carries the arrow, so Top hangs the body below the
// source and Left puts it on the source's right. Offsets keep their defaults unless a test sets
// them.
FlexibleTooltipData Wanting(D direction, bool frozen = false) {
    FlexibleTooltipData data;
    data.arrowDirection = direction;
    data.freezeArrowDirection = frozen;
    return data;
}

TEST(TooltipPlacementTest, ItTakesTheRequestedSideWhenItFitsElseTheFirstAlternativeThatDoes) {
    struct Case {
        const char* what;
        Placement::ScreenMeasures measures;
        FlexibleTooltipData data;
        D expected;
    };
    // Above or below, the tooltip needs 124 units, the arrow's 24 and the body's 100; at a side it
    // needs 384, that is 24 and 360. A source at y 20 has only 20 below it but 640 above, so Top
    // turns into Bottom. The tall source at x 1080 leaves 10 below, 10 above and 100 on its right,
    // so only the room on its left is enough.
    const Case cases[] = {
        {"room everywhere: the requested side", Measures({590, 330}), Wanting(D::Top), D::Top},
        {"room everywhere, Left asked", Measures({590, 330}), Wanting(D::Left), D::Left},
        {"a source near the bottom edge opens above it", Measures({590, 20}), Wanting(D::Top), D::Bottom},
        {"frozen, it stays below and leaves the screen", Measures({590, 20}), Wanting(D::Top, true), D::Top},
        {"a source near the top edge asked for Bottom opens below", Measures({590, 650}), Wanting(D::Bottom), D::Top},
        {"a source at the left edge asked for Right opens on its right", Measures({0, 330}), Wanting(D::Right), D::Left},
        {"a source at the right edge asked for Left opens on its left", Measures({1180, 330}), Wanting(D::Left), D::Right},
        // A column as tall as the screen: neither above nor below fits, so the sides
        // are tried, Left (the body on the source's right) before Right.
        {"a tall source at the left: Top falls back past Bottom to Left", Measures({100, 10}, {100, 700}),
         Wanting(D::Top), D::Left},
        {"a tall source at the right: Left does not fit either, so Right", Measures({1080, 10}, {100, 700}),
         Wanting(D::Top), D::Right},
        {"Left asked at the right edge in a tall column: Right", Measures({1080, 10}, {100, 700}), Wanting(D::Left),
         D::Right},
        {"nothing fits: the requested side anyway", Measures({590, 330}, {100, 60}, {1400, 800}), Wanting(D::Right),
         D::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as integers, so that a failure prints the direction's number.
        EXPECT_EQ(int(Placement::ChooseDirection(c.measures, c.data).direction), int(c.expected));
    }
}

TEST(TooltipPlacementTest, TheArrowPointSitsOnTheSourcesSideShiftedByTheOffset) {
    struct Case {
        D direction;
        bool relative;
        Vector2 expected;
    };
    // Source (500, 300) to (600, 360), offset (10, 5).
    const Case cases[] = {
        {D::Top, false, {560, 305}},    {D::Bottom, false, {560, 365}}, {D::Left, false, {610, 335}},
        {D::Right, false, {510, 335}},  {D::Top, true, {560, 305}},     {D::Bottom, true, {540, 355}},
        {D::Left, true, {595, 320}},    {D::Right, true, {505, 340}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << int(c.direction) << (c.relative ? " relative" : ""));
        FlexibleTooltipData data = Wanting(c.direction);
        data.offset = {10, 5};
        data.offsetIsRelative = c.relative;
        // One direction is asked for by itself, so neither the room on the screen nor the
        // fallbacks play a part in the point.
        const Vector2 p = Placement::CandidateFor(c.direction, Measures({500, 300}), data).point;
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

TEST(TooltipPlacementTest, TheBodySitsAwayFromTheArrowAndSlidesSidewaysToStayInside) {
    // Root of zero size at the arrow point P inside a 1280 x 720 parent: its edge
    // offsets are P and P - (1280, 720). Arrow 40 x 24 at the point, body 360 x 100.
    auto local = [](Vector2 p, float bodyWidth = 360) {
        Placement::LocalMeasures m;
        m.arrowWidth = 40;
        m.arrowHeight = 24;
        m.bodyWidth = bodyWidth;
        m.bodyHeight = 100;
        // For P = (640, 360) the two offsets are (640, 360) and (-640, -360), the distances to the
        // parent's lower-left and upper-right corners.
        m.offsetMin = p;
        m.offsetMax = {p.x - 1280, p.y - 720};
        return m;
    };
    struct Case {
        const char* what;
        D direction;
        Placement::LocalMeasures measures;
        FlexibleTooltipData data;
        Vector2 expected;
    };
    // Frozen and shifted by 30: the body follows the offset even where it leaves the screen.
    FlexibleTooltipData shifted = Wanting(D::Top, true);
    shifted.arrowOffset = 30;
    // Frozen as well, but with an offset too small to count, so it shows that freezing the
    // direction does not by itself turn off the clamp.
    FlexibleTooltipData tiny = Wanting(D::Top, true);
    tiny.arrowOffset = 0.4f;
    // Positions are the body's centre seen from the arrow point: 24 + 100 / 2 = 74 above or below,
    // 24 + 360 / 2 = 204 beside. At x 100 the body's left edge would lie at -80, so it slides by
    // 80. At x 5 it would need 175, but half the body less half the arrow, 180 - 20 = 160, is the
    // most. With a width of 1400 at x 400 the left edge asks for at least 300 and the right for at
    // most 180, and 180 wins.
    const Case cases[] = {
        {"room on both sides: centred under the arrow", D::Top, local({640, 360}), Wanting(D::Top), {0, -74}},
        {"above the arrow for Bottom", D::Bottom, local({640, 360}), Wanting(D::Bottom), {0, 74}},
        {"beside it for Left and Right", D::Left, local({640, 360}), Wanting(D::Left), {204, 0}},
        {"", D::Right, local({640, 360}), Wanting(D::Right), {-204, 0}},
        {"near the left edge it slides right to stay inside", D::Top, local({100, 360}), Wanting(D::Top), {80, -74}},
        {"near the right edge it slides left", D::Bottom, local({1200, 360}), Wanting(D::Bottom), {-100, 74}},
        {"at the very edge the arrow still stays within the body", D::Top, local({5, 360}), Wanting(D::Top),
         {160, -74}},
        {"near the top it slides down for Left", D::Left, local({640, 700}), Wanting(D::Left), {204, -30}},
        {"wider than its room: the upper limit", D::Top, local({400, 360}, 1400), Wanting(D::Top), {180, -74}},
        {"frozen with an arrow offset: shifted and not clamped", D::Top, local({5, 360}), shifted, {30, -74}},
        {"an arrow offset within half a unit counts as none", D::Top, local({5, 360}), tiny, {160, -74}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 at = Placement::BodyPosition(c.direction, c.measures, c.data);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    }
}

// Runs tooltips on a screen of known size with a recorder in place of the sound output, so
// rectangles can be given in pixels and sounds counted. The buttons lie on their own canvas, under
// the ones the tooltips use.
class TooltipTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before the canvas is made; the pixel positions in the tests rest on this size.
        Screen::SetSize(1280, 720);
        auto output = std::make_unique<AudioRecorder>();
        // The plain pointer is taken before ownership moves to Audio. It is good until TearDown
        // replaces the output.
        recorder = output.get();
        Audio::SetOutput(std::move(output));
        Core::Managers::Audio::Sounds::EnableSounds(true);
        screen = &MakeCanvas("Screen");
    }
    void TearDown() override {
        // The singletons go first, while the scene still stands, and the sound output last, so a
        // sound played during the rest of the teardown still has somewhere to go.
        Core::Utils::Singletons::Reset();
        UiTest::TearDown();
        Audio::SetOutput(nullptr);
    }

    // A button of the screen under the tooltips, with its rectangle given in pixels
    // from the lower-left corner.
    Btn& MakeButton(const std::string& name, Rect at) {
        // Anchors and pivot all sit at the lower-left corner, which makes the position and size
        // plain pixels of the rectangle.
        RectTransform& rect = Child(*screen, name, {0, 0}, {0, 0}, {0, 0}, {at.width, at.height}, {at.x, at.y});
        rect.gameObject().AddComponent<Image>();
        return *rect.gameObject().AddComponent<Btn>();
    }
    // The cast is unchecked, so the transform must be that of an object made with a rectangle.
    static Vector2 Centre(const Transform& t) { return OnScreen(static_cast<const RectTransform&>(t)).center(); }
    // The handlers have run when this returns; the tests look at the results without pumping a
    // frame.
    static void Tap(Vector2 at) {
        UIEventSystem::PointerDown(0, at);
        UIEventSystem::PointerUp(0, at);
    }
    template <class T>
    static int Shown() {
        return int(SceneManager::FindObjectsOfType<T>().size());
    }
    int Sounds(const char* clip) const {
        // Counts over everything recorded since SetUp, so a test compares running totals and not
        // just the latest sound.
        return int(std::count_if(recorder->lines().begin(), recorder->lines().end(), [clip](const std::string& line) {
            return line.find(std::string("start ") + clip) != std::string::npos;
        }));
    }
    void Seconds(float seconds) { pump.Advance(seconds); }

    AudioRecorder* recorder = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(TooltipTest, ATapClosesTheTooltipAndStillPressesTheButtonUnderIt) {
    int pressed = 0;
    Btn& below = MakeButton("Below", {100, 100, 200, 80});
    auto presses = below.onClick.Subscribe([&] { ++pressed; });
    Btn& anchor = MakeButton("Info", {600, 400, 80, 80});
    SimpleTextTooltip& tooltip = SimpleTextTooltip::ShowAndHideAt(anchor.transform(), "Guests pay more", 5);
    // The tooltip destroys itself after closing, so it is followed through a Ref and the plain
    // reference is used only while it is known to live.
    Ref<SimpleTextTooltip> live(&tooltip);
    // Long enough for the show to end, so the tap meets a tooltip that is running.
    Seconds(0.3f);
    EXPECT_EQ(tooltip.state(), TooltipPopupBase::State::running);

    Tap(Centre(below.transform()));
    // Nothing is pumped between the tap and this check: the click is passed on within the tap
    // itself.
    EXPECT_EQ(pressed, 1) << "the click reached the button under the wrapper";
    EXPECT_TRUE(live && live->IsFinishingOrFinished());
    Seconds(0.3f);
    // The fade needs its time, and the objects are given one more frame to go.
    pump.Frames(1);
    EXPECT_FALSE(live);
    EXPECT_EQ(Shown<TooltipWrapper>(), 0) << "the wrapper goes with its tooltip";
}

TEST_F(TooltipTest, AForwardedClickGoesToOneReceiverAndNeverBackToTheWrapper) {
    // Two buttons on top of each other under a wrapper whose own child takes raycasts.
    int top = 0, bottom = 0, wrapperTaps = 0;
    Btn& lower = MakeButton("Lower", {100, 100, 200, 80});
    // Covers the same rectangle and is made later, so it lies on top and is the one that must get
    // the click.
    Btn& upper = MakeButton("Upper", {100, 100, 200, 80});
    auto a = lower.onClick.Subscribe([&] { ++bottom; });
    auto b = upper.onClick.Subscribe([&] { ++top; });
    // Sorted above the screen's canvas, so its graphic takes the tap before both buttons do.
    GameObject& layer = MakeCanvas("Layer", int(CanvasSortOrder::tooltip));
    // Fully transparent, yet it still takes the tap, as the count of 1 below shows.
    layer.AddComponent<Image>()->color = {0, 0, 0, 0};
    auto* behaviour = layer.AddComponent<TooltipBehaviour>();
    auto c = behaviour->onClick.Subscribe([&] { ++wrapperTaps; });

    Tap({150, 120});
    EXPECT_EQ(wrapperTaps, 1);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0) << "at most one receiver";
    // Set only while a click is being passed on; empty again once the tap is over.
    EXPECT_EQ(behaviour->handlingEventData(), nullptr);

    // A graphic of the wrapper's own tree on top hands the click back to the wrapper.
    RectTransform& inner = Child(layer, "Bubble", {0, 0}, {0, 0}, {0, 0}, {300, 300});
    inner.gameObject().AddComponent<Image>();
    Tap({150, 120});
    // Just one more than before: the click reached the wrapper through the bubble, was passed on,
    // came back to the wrapper and was dropped there. The button below gets nothing, as its count
    // stays at 1.
    EXPECT_EQ(wrapperTaps, 2) << "the click came back and was ignored";
    EXPECT_EQ(top, 1);

    // A receiver that fails leaves the wrapper ready for the next click.
    GameObject::DestroyImmediate(&inner.gameObject());
    auto fails = upper.onClick.Subscribe([] { throw std::runtime_error("broken handler"); });
    PointerEventData click;
    click.position = {150, 120};
    // Called directly, without the event system in between, so the receiver's exception arrives
    // here.
    EXPECT_THROW(behaviour->OnPointerClick(click), std::runtime_error);
    // The mark must be cleared on the way out of an exception too; left in place, it would make
    // the next click look like one that came back.
    EXPECT_EQ(behaviour->handlingEventData(), nullptr);
}

TEST_F(TooltipTest, AFlexibleTooltipOpensOnTheSideThatFitsAndASecondTapClosesIt) {
    // The source sits near the bottom edge: asked to hang below it, the tooltip opens above.
    Btn& goal = MakeButton("Goal", {600, 20, 100, 60});
    auto& source = static_cast<RectTransform&>(goal.transform());
    auto open = [&]() -> SimpleFlexibleTextTooltip* {
        // Gives nullptr when the source's own tooltip is still there, which is why the result is
        // checked before it is used.
        auto* t = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(source, Wanting(D::Top));
        // Init supplies the text and the time to live, and has to come before ShowTooltip.
        if (t) t->Init("Serve 12 guests", 5).ShowTooltip();
        return t;
    };
    SimpleFlexibleTextTooltip* first = open();
    ASSERT_NE(first, nullptr);
    Ref<SimpleFlexibleTextTooltip> live(first);
    EXPECT_EQ(first->wrapper->gameObject().name(), "SimpleFlexibleTooltip(Clone) (Wrapped)");
    // The side is already chosen when ShowTooltip returns; no frame has run yet.
    EXPECT_EQ(int(first->currentDirection()), int(D::Bottom));
    Seconds(0.5f);
    const Rect body = OnScreen(*first->body), arrow = OnScreen(*first->arrow), src = OnScreen(source);
    // The source ends at y 80 and the arrow is 24 high, so the body has to start at 103 or higher;
    // one unit is left for rounding.
    EXPECT_GE(body.y, src.yMax() + 23) << "the body lies above the source and its arrow";
    EXPECT_NEAR(arrow.y, src.yMax(), 0.5f) << "the arrow's tip touches the source";
    EXPECT_NEAR(arrow.center().x, src.center().x, 0.5f);
    EXPECT_GE(body.x, 0);
    EXPECT_LE(body.xMax(), 1280);

    // The second tap on the source: the wrapper's tap closes it, the forwarded click
    // asks again and finds the source's tooltip, so none opens.
    auto taps = goal.onClick.Subscribe([&] { open(); });
    Tap(Centre(source));
    Seconds(0.5f);
    pump.Frames(1);
    EXPECT_FALSE(live);
    EXPECT_EQ(Shown<SimpleFlexibleTextTooltip>(), 0);
    // The tooltip and its wrapper are gone, so this tap lands on the button directly and nothing
    // stands in the way of a new tooltip.
    Tap(Centre(source));
    EXPECT_EQ(Shown<SimpleFlexibleTextTooltip>(), 1) << "a third tap opens it again";
}

TEST_F(TooltipTest, TheTooltipButtonShowsOneTooltipAtATime) {
    Btn& info = MakeButton("Info", {600, 400, 80, 80});
    GameObject* holder = GameObject::Create("Holder", &screen->transform(), TransformKind::rect);
    // Kept inactive until the button and the anchor are set, so the component wakes with both in
    // place.
    holder->SetActive(false);
    auto* button = holder->AddComponent<SimpleTextTooltipBtn>();
    button->btn = &info;
    button->anchor = &info.transform();
    holder->SetActive(true);

    Tap(Centre(info.transform()));
    // The tap did reach the button; with no text set, it just opens nothing.
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 0) << "an empty text shows nothing";
    button->SetText("Upgrades make guests pay more");
    Tap(Centre(info.transform()));
    ASSERT_EQ(Shown<SimpleTextTooltip>(), 1);
    SimpleTextTooltip* tooltip = SceneManager::FindObjectsOfType<SimpleTextTooltip>().front();
    EXPECT_EQ(tooltip->mainTxt->DisplayedText(), "Upgrades make guests pay more");
    EXPECT_NEAR(tooltip->transform().position().x, info.transform().position().x, 1e-3f);
    EXPECT_EQ(tooltip->wrapper->gameObject().name(), "SimpleTextBottomTooltip(Clone) (Wrapped)");

    Seconds(2);
    // Called directly, because a tap would land on the tooltip's wrapper and close it.
    button->OnClick();  // still shown: nothing new
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 1);
    // Now 5.5 s after the opening. Had the click at 2 s started the time afresh, the tooltip would
    // last until 7 s and still be here.
    Seconds(3.5f);  // five seconds after it opened it hid itself
    pump.Frames(1);
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 0);
    button->OnClick();
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 1);

    // Always a new one through ShowAndHideAt.
    SimpleTextTooltip::ShowAndHideAt(info.transform(), "Two", 5);
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 2);
    // Closes both at once, the one opened by the button and the one opened by ShowAndHideAt.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::CloseAllTooltipsEvent>::Fire({});
    Seconds(0.5f);
    pump.Frames(1);
    EXPECT_EQ(Shown<SimpleTextTooltip>(), 0) << "closing all tooltips closes the anchored ones";
}

TEST_F(TooltipTest, AMissingTooltipTemplateFailsAndLeavesNoWrapper) {
    Btn& info = MakeButton("Info", {600, 400, 80, 80});
    // The path is looked up only when the tooltip is created, so the error comes from this call
    // and names a template that does not exist.
    EXPECT_THROW(TooltipWrapper::Create<SimpleTextTooltip>(info.transform(), "Components/Tooltips/NoSuchTooltip"),
                 TemplateNotFoundError);
    // The wrapper's own template holds no text tooltip.
    EXPECT_THROW(TooltipWrapper::Create<SimpleTextTooltip>(info.transform(), "Components/TooltipWrapper"),
                 std::logic_error);
    // One frame for whatever the two failed calls had begun to build; after it no wrapper may be
    // left.
    pump.Frames(1);
    EXPECT_EQ(Shown<TooltipWrapper>(), 0);
}

TEST_F(TooltipTest, ASecondTapOnTheSameAnchorClosesAndAnotherAnchorMovesIt) {
    Btn& one = MakeButton("One", {200, 400, 80, 80});
    Btn& two = MakeButton("Two", {800, 400, 80, 80});
    // A request for the anchor whose tooltip is shown closes that one and returns nullptr; a
    // request for a different anchor closes the old tooltip and opens a new one.
    auto show = [](const Transform& anchor) {
        auto* t = TooltipWrapper::CreateIfNotShownAndHideOthers<SimpleTextTooltip>(anchor);
        if (t) t->Init("Reward", 5).ShowTooltip();
        return t;
    };
    Ref<SimpleTextTooltip> first(show(one.transform()));
    ASSERT_TRUE(first);
    Seconds(0.3f);
    EXPECT_EQ(show(one.transform()), nullptr);
    EXPECT_TRUE(first->IsFinishingOrFinished());
    // Lets the first tooltip finish closing. A request made earlier could still find it, and it
    // must not be used through the Ref afterwards.
    Seconds(0.3f);
    Ref<SimpleTextTooltip> second(show(one.transform()));
    ASSERT_TRUE(second) << "closed, the anchor opens it again";
    Seconds(0.3f);
    Ref<SimpleTextTooltip> third(show(two.transform()));
    ASSERT_TRUE(third);
    // Checked at once, while the second tooltip is still fading and its object still exists.
    EXPECT_TRUE(second->IsFinishingOrFinished()) << "the other anchor's tooltip closes";
}

TEST_F(TooltipTest, ClosingTwicePlaysTheCloseSoundOnceAndALateAutoHideDoesNothing) {
    Btn& info = MakeButton("Info", {600, 400, 80, 80});
    SimpleTextTooltip& tooltip = SimpleTextTooltip::ShowAndHideAt(info.transform(), "Hi", 1);
    Ref<SimpleTextTooltip> live(&tooltip);
    EXPECT_EQ(Sounds("window_opened"), 1);
    // ShowAndHideAt has already initialised and shown the tooltip, so neither step may be repeated
    // on it.
    EXPECT_THROW(tooltip.ShowTooltip(), Core::Utils::InvalidOperationError);
    try {
        tooltip.Init("again", 1);
        ADD_FAILURE() << "a second Init must fail";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid state to initialize: running in SimpleTextTooltip (SimpleTextBottomTooltip(Clone))");
    }
    tooltip.HideAndClose();
    // A plain repeated close is quietly ignored, as the single sound below shows.
    tooltip.HideAndClose();
    EXPECT_EQ(Sounds("window_closed"), 1);
    // The form with a callback is stricter: during a close it throws, where the plain one does
    // nothing.
    EXPECT_THROW(tooltip.HideAndClose([] {}), Core::Utils::InvalidOperationError);
    // The auto-hide was set for 1 s, so two seconds carry the test past it. It must neither throw
    // nor play the sound again.
    Seconds(2);  // the auto-hide falls after the close
    pump.Frames(1);
    EXPECT_FALSE(live);
    EXPECT_EQ(Sounds("window_closed"), 1);
}

// A stand-alone tooltip as a concrete one would be: its Init ends with Initialized.
class PlainTooltip : public CommonTooltip {
public:
    void Init() { Initialized(); }
};

TEST_F(TooltipTest, AStandAloneTooltipFadesInItsRootAndATapOnItClosesIt) {
    struct Case {
        const char* what;
        bool withRoot, withGroup;
        const char* error;  // of the show animation, or none
    };
    const Case cases[] = {
        {"root and group", true, true, nullptr},
        {"no root", false, false, "No root defined"},
        {"a root without a canvas group", true, false, "CanvasGroup is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& layer = MakeCanvas("Layer", int(CanvasSortOrder::tooltip));
        // Inactive while it is put together, so the tooltip wakes only after its receiver, its
        // root and its group are there.
        layer.SetActive(false);
        layer.AddComponent<Image>()->color = {0, 0, 0, 0};
        layer.AddComponent<TooltipBehaviour>();
        RectTransform& root = Child(layer, "Root", {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 100});
        CanvasGroup* group = c.withGroup ? root.gameObject().AddComponent<CanvasGroup>() : nullptr;
        auto* tooltip = layer.AddComponent<PlainTooltip>();
        // Without this the child exists but the tooltip does not know it, so its scale stays at 1
        // and the show has nothing to fade in.
        if (c.withRoot) tooltip->root = &root;
        layer.SetActive(true);
        Ref<PlainTooltip> live(tooltip);
        EXPECT_EQ(root.localScale().x, c.withRoot ? 0 : 1) << "hidden until shown";
        // The anchor comes first, then Init, then the show; the missing root or group is noticed
        // only in that last step.
        tooltip->BaseInit(MakeButton("Anchor", {400, 300, 10, 10}).transform());
        tooltip->Init();
        if (c.error) {
            try {
                tooltip->ShowTooltip();
                ADD_FAILURE() << "the show must fail";
            } catch (const Core::Utils::NullReferenceError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            // A tooltip whose show failed does not close by itself, so its layer is removed by
            // hand before the next case builds another.
            GameObject::DestroyImmediate(&layer);
            continue;
        }
        tooltip->ShowTooltip();
        // The scale jumps to 1 at once and the alpha starts from 0, so the root appears by fading
        // and not by growing.
        EXPECT_EQ(root.localScale().x, 1);
        EXPECT_EQ(group->alpha, 0);
        Seconds(0.3f);
        EXPECT_EQ(group->alpha, 1);
        EXPECT_EQ(tooltip->state(), TooltipPopupBase::State::running);

        // A point inside the anchor's 10 x 10 rectangle; the layer lies above it and takes the
        // tap.
        Tap({405, 305});
        EXPECT_TRUE(tooltip->IsFinishingOrFinished());
        Seconds(0.3f);
        pump.Frames(1);
        EXPECT_FALSE(live) << "faded out and gone";
    }
}

TEST_F(TooltipTest, AStandAloneTooltipWithoutItsClickReceiverFailsWhenCreated) {
    // Started before the object is made: the component is added to an active object, so it wakes,
    // and logs its error, within AddComponent. The error shows up in the log and is not thrown at
    // the caller.
    LogCapture log;
    GameObject* object = GameObject::Create("Bare", &screen->transform(), TransformKind::rect);
    object->AddComponent<BaseTooltip>();
    EXPECT_TRUE(log.Contains("has no TooltipBehaviour")) << ::testing::PrintToString(log.Lines());
}

TEST_F(TooltipTest, AFlexibleTooltipFollowsItsTextWhileItLives) {
    // The pane ends at y 690, which leaves 30 units above it, while 620 lie below; the requested
    // side therefore fits.
    Btn& pane = MakeButton("Lives", {1100, 620, 160, 70});
    // The tooltip listens to this property, so it is declared outside the tooltip and lives until
    // the end of the test.
    ReactiveProperty<std::string> countdown("Next life in 4:59");
    auto* tooltip = FlexibleTooltipWrapper::CreateIfNotShownAndCloseOthers<SimpleFlexibleTextTooltip>(
        static_cast<RectTransform&>(pane.transform()), Wanting(D::Top));
    ASSERT_NE(tooltip, nullptr);
    // Given a property and not a string, Init shows its present value and then follows each new
    // one.
    tooltip->Init(countdown, 5).ShowTooltip();
    Ref<SimpleFlexibleTextTooltip> live(tooltip);
    EXPECT_EQ(tooltip->mainTxt->DisplayedText(), "Next life in 4:59");
    EXPECT_EQ(int(tooltip->currentDirection()), int(D::Top)) << "below the pane at the top edge";
    Seconds(1);
    countdown.SetValueAndForceNotify("Next life in 4:58");
    // The text changes during the notification; no frame is pumped in between.
    EXPECT_EQ(tooltip->mainTxt->DisplayedText(), "Next life in 4:58");
    // With the second before it this makes 5.5 s, so a change of text does not put off the hiding.
    Seconds(4.5f);
    pump.Frames(1);
    ASSERT_FALSE(live) << "hidden after five seconds";
    countdown.SetValueAndForceNotify("Next life in 4:53");  // no one listens any more
    // The subscription ended together with the tooltip; had it not, the value set above would have
    // been sent to an object already gone.
    EXPECT_FALSE(countdown.HasObservers());
}

TEST_F(TooltipTest, TheRewardsTooltipShowsOneIconPerRewardUnderItsTitle) {
    using Model::Players::PlayerItemId;
    using Model::Rewards::Reward;
    using View::Components::ItemRewardIcon;
    using View::Components::Tooltips::ItemRewardsTooltip;
    Btn& place = MakeButton("Place", {600, 500, 80, 60});
    const std::vector<Reward> rewards{{PlayerItemId::rewardCoin, 250}, {PlayerItemId::speedBoosterToken, 3},
                                      {PlayerItemId::unlimitedLives, 90}};
    struct Shown {
        std::string sprite, value;
        bool token;
    };
    auto icons = [](ItemRewardsTooltip& t) {
        std::vector<Shown> out;
        // Takes just the active children that are reward icons, which leaves out the template's
        // own icon, as that is kept inactive.
        for (Transform* child : t.itemContainer->children())
            if (child->gameObject().activeSelf())
                if (auto* icon = child->gameObject().GetComponent<ItemRewardIcon>())
                    out.push_back({icon->iconImage->sprite, icon->valueText->DisplayedText(),
                                   icon->tokenIconImage->gameObject().activeSelf()});
        return out;
    };

    // The coin passed here decides how a reward coin is drawn: rewardCoin comes out with the
    // picture of coin2, and with that of coin1 in the second call.
    auto* tooltip = ItemRewardsTooltip::ShowAndHideAt(PlayerItemId::coin2, place.transform(), rewards, "Place 3",
                                                      std::nullopt, 5);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->itemTemplate->gameObject().activeSelf()) << "the template's own icon stays hidden";
    const auto shown = icons(*tooltip);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].sprite, "pi_coin2") << "a reward coin shows the hotel's coin";
    EXPECT_EQ(shown[0].value, "x250");
    EXPECT_FALSE(shown[0].token);
    EXPECT_EQ(shown[1].sprite, "pi_speedBooster");
    EXPECT_TRUE(shown[1].token);
    EXPECT_NE(shown[2].value, "x90") << "lives for a while read as a duration";
    EXPECT_FALSE(shown[2].value.empty());
    EXPECT_TRUE(tooltip->titleTxt->gameObject().activeSelf());
    const Rect box = static_cast<RectTransform&>(tooltip->transform()).rect();
    // For three rewards the width must be at least 3 * 96 + 2 * 10 = 308. It is read before a
    // frame has run, so the size is settled within ShowAndHideAt.
    EXPECT_GE(box.width, 3 * 96 + 2 * 10) << "sized around its icons before it shows";

    // Another anchor: this one closes, a new one opens without a title line.
    Btn& other = MakeButton("Other", {200, 500, 80, 60});
    // The first tooltip starts to close in the next call, so it is followed through a Ref from
    // here on.
    Ref<ItemRewardsTooltip> first(tooltip);
    // An empty title switches the title line off instead of leaving a blank one.
    auto* second = ItemRewardsTooltip::ShowAndHideAt(PlayerItemId::coin1, other.transform(),
                                                     std::span(rewards).first(1), "", std::nullopt, 5);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsFinishingOrFinished());
    EXPECT_FALSE(second->titleTxt->gameObject().activeSelf());
    // One reward gives one icon: the second tooltip builds its own set and takes over none of the
    // first one's.
    EXPECT_EQ(icons(*second).size(), 1u);
    EXPECT_EQ(icons(*second)[0].sprite, "pi_coin1");
}

}  // namespace
