/*
 * Builds small interface trees and checks the helpers that act on them: the interaction gate, edge
 * offsets, object paths, layout rebuilds, scrolling and the safe area. Expected values follow from
 * the sizes and anchors a test sets up. The gate, the safe area settings, the platform flag and
 * the screen are static state, so the fixture puts them back after a test. Some effects are
 * checked at once and others after a pumped frame, and that difference is part of what is tested.
 */
#include <gtest/gtest.h>

#include <utility>

#include "foundation/core/platform/Platform.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/LayoutUtil.h"
#include "foundation/engine/RectTransformExtensions.h"
#include "foundation/engine/SafeAreaProxy.h"
#include "foundation/engine/SceneObjectExtensions.h"
#include "foundation/engine/ScrollBuddy.h"
#include "foundation/engine/ScrollRectExtensions.h"
#include "foundation/engine/SelectableBuddy.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"

using namespace Core::Utils;
using namespace Core::Utils::Engine;
using ::Platform::GameObject;
using ::Platform::RectTransform;

namespace {

class UiHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::FrameLoop::Reset();
        Interacts::Clear();
    }
    // Runs even when an assertion ends a test early, so a forced mode or the iOS flag does not
    // carry over into the next test.
    void TearDown() override {
        Interacts::Clear();
        SafeAreaProxy::Uninstall();
        SafeAreaProxy::Reset();
        Core::Managers::Platform::isIos = false;
        ::Platform::Screen::Reset();
        ::Platform::FrameLoop::Reset();
    }
    // The cast to a reference throws std::bad_cast if the object has a plain transform. Objects
    // from Make are created with a rect transform.
    static RectTransform& Rect(GameObject& o) { return dynamic_cast<RectTransform&>(o.transform()); }
    static GameObject& Make(const char* name, GameObject* parent = nullptr) {
        return *GameObject::Create(name, parent ? &parent->transform() : nullptr, ::Platform::TransformKind::rect);
    }
    ::Platform::HeadlessPump pump{0.1f};
};

TEST_F(UiHelpersTest, BuddiesFollowTheGate) {
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<::Platform::Canvas>();
    GameObject& view = Make("View", &canvas);
    auto* scroll = view.AddComponent<::Platform::ScrollRect>();
    view.AddComponent<ScrollBuddy>();
    GameObject& knob = Make("Button", &canvas);
    auto* button = knob.AddComponent<::Platform::Button>();
    knob.AddComponent<SelectableBuddy>();
    // The two buddies react on different properties: the scroll view is disabled as a component,
    // while the button stays enabled and merely stops being interactable.
    Interacts::Disable(InteractContext::tutorial);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(button->interactable());
    Interacts::Enable(InteractContext::tutorial);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_TRUE(button->interactable());
    // The buddies go with the canvas and must have left the gate by then, or the next change would
    // call into destroyed components.
    GameObject::DestroyImmediate(&canvas);
    Interacts::Disable(InteractContext::global);  // no one is left to hear it
}

TEST_F(UiHelpersTest, EdgesMoveOffsetsFromTheAnchors) {
    GameObject& parent = Make("Parent");
    Rect(parent).SetSizeDelta({400, 200});
    GameObject& child = Make("Child", &parent);
    RectTransform& rt = Rect(child);
    // Anchors stretched over the parent with no extra size make the child fill it exactly, so an
    // offset set below is an inset from the parent's own edge. The parent spans -200 to 200 and
    // -100 to 100.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    RectTransformExtensions::SetLeft(rt, 10);
    RectTransformExtensions::SetRight(rt, 20);
    RectTransformExtensions::SetTop(rt, 30);
    RectTransformExtensions::SetBottom(rt, 40);
    ::Platform::Vector3 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right, giving (-190, -60) and (180, 70).
    rt.GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -200 + 10);
    EXPECT_FLOAT_EQ(corners[0].y, -100 + 40);
    EXPECT_FLOAT_EQ(corners[2].x, 200 - 20);
    EXPECT_FLOAT_EQ(corners[2].y, 100 - 30);
}

TEST_F(UiHelpersTest, ObjectsByPathAndSafeDestroy) {
    GameObject& root = Make("Root");
    GameObject& mid = Make("Mid", &root);
    GameObject& leaf = Make("Leaf", &mid);
    EXPECT_EQ(TransformExtensions::GetObjectPathNavStyle(leaf.transform()), "Root > Mid > Leaf");
    EXPECT_EQ(TransformExtensions::GetObjectPathNavStyle(root.transform()), "Root");
    TransformExtensions::RemoveAllChildren(root.transform());
    EXPECT_EQ(root.transform().childCount(), 1);  // gone at the end of the frame
    pump.Frames(1);
    EXPECT_EQ(root.transform().childCount(), 0);

    GameObject& other = Make("Other");
    ::Platform::Ref<::Platform::Component> component(&other.transform());
    GameObject::DestroyImmediate(&other);
    // The reference outlives its target here. Both a reference to a destroyed component and an
    // empty one have to be accepted.
    ComponentExtensions::SafeDestroy(component);  // already gone: nothing
    ComponentExtensions::SafeDestroy({});
}

TEST_F(UiHelpersTest, ReverseRebuildResizesEveryLayoutAbove) {
    GameObject& outer = Make("Outer");
    auto* column = outer.AddComponent<::Platform::VerticalLayoutGroup>();
    // Without forced expansion a child gets its preferred height instead of a share of the spare
    // room, so the leaf's 70 can be followed upwards unchanged.
    column->childForceExpandHeight = false;
    GameObject& inner = Make("Inner", &outer);
    inner.AddComponent<::Platform::VerticalLayoutGroup>()->childForceExpandHeight = false;
    GameObject& leaf = Make("Leaf", &inner);
    auto* element = leaf.AddComponent<::Platform::LayoutElement>();
    element->preferredHeight = 70;
    // Starts at the leaf and works towards the root, so the inner group has its height before the
    // outer one measures it.
    LayoutUtil::ForceRebuildLayoutImmediateReverse(leaf.transform());
    EXPECT_FLOAT_EQ(Rect(inner).rect().height, 70);
    EXPECT_FLOAT_EQ(column->totalPreferredSize(1), 70);
}

TEST_F(UiHelpersTest, ScrollToCenterMovesTheTargetToTheMiddle) {
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<::Platform::Canvas>();
    GameObject& view = Make("View", &canvas);
    Rect(view).SetSizeDelta({400, 300});
    GameObject& content = Make("Content", &view);
    Rect(content).SetAnchorMin({0, 1});
    Rect(content).SetAnchorMax({1, 1});
    Rect(content).SetPivot({0.5f, 1});
    // The content hangs from the top of the view and is 1000 high in a view of 300, which leaves
    // 700 to scroll.
    Rect(content).SetSizeDelta({0, 1000});
    auto* scroll = view.AddComponent<::Platform::ScrollRect>();
    scroll->content = &Rect(content);
    GameObject& item = Make("Item", &content);
    Rect(item).SetAnchorMin({0.5f, 1});
    Rect(item).SetAnchorMax({0.5f, 1});
    Rect(item).SetSizeDelta({100, 100});
    Rect(item).SetAnchoredPosition({0, -500});  // its centre 500 below the content's top

    // The item's centre lies 500 below the content's top and the view's middle 150 below its own,
    // so the content has to move up by 350, half of the range.
    ScrollRectExtensions::ScrollToCenter(*scroll, Rect(item), 1);
    auto box = ScrollRectExtensions::TransformBoundsTo(&Rect(item), view.transform());
    EXPECT_NEAR(box.center.y, 0, 0.01);
    const float centred = scroll->verticalNormalizedPosition();
    // Repeating the call must change nothing: the position is worked out from where the item is
    // now, not added to the last scroll.
    ScrollRectExtensions::ScrollToCenter(*scroll, Rect(item), 1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), centred);
    Rect(item).SetAnchoredPosition({0, -5000});  // far below: clamped at the bottom
    ScrollRectExtensions::ScrollToCenter(*scroll, Rect(item), 1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // A null target gives a box of zero size instead of failing.
    EXPECT_EQ(ScrollRectExtensions::TransformBoundsTo(nullptr, view.transform()).size, (::Platform::Vector3{0, 0, 0}));
}

TEST_F(UiHelpersTest, SafeAreaFromPadsAndReducedOnIos) {
    ::Platform::Screen::SetSize(1000, 2000);
    SafeAreaProxy::SetMode(SafeAreaProxy::Mode::forceAndroid);
    // Pads are fractions of the screen in the order left, top, right, bottom. On 1000 by 2000 they
    // take 100 from either side and 100 from top and bottom, leaving 800 by 1800.
    SafeAreaProxy::SetOverridePads(SafeAreaProxy::Pads{0.1f, 0.05f, 0.1f, 0.05f});
    auto area = SafeAreaProxy::safeArea();
    EXPECT_NEAR(area.x, 100, 1e-3);
    EXPECT_NEAR(area.y, 100, 1e-3);
    EXPECT_NEAR(area.width, 800, 1e-3);
    EXPECT_NEAR(area.height, 1800, 1e-3);

    SafeAreaProxy::Reset();
    Core::Managers::Platform::isIos = true;
    ::Platform::Screen::SetSize(1170, 2532);
    ::Platform::Screen::SetSafeArea({0, 68, 1170, 2364});
    int changes = 0;
    auto subscription = SafeAreaProxy::onChanged().Subscribe([&] { ++changes; });
    // Subscribed after the reset, so the one change counted comes from this call.
    SafeAreaProxy::SetMode(SafeAreaProxy::Mode::autoMode);
    EXPECT_EQ(changes, 1);
    area = SafeAreaProxy::safeArea();
    EXPECT_NEAR(area.x, 0, 1e-3);
    // The screen's insets are 68 at the bottom and 2532 - 68 - 2364 = 100 at the top. On iOS a
    // fifth of each is kept, 13.6 and 20, so the height is 2532 - 33.6 = 2498.4.
    EXPECT_NEAR(area.y, 13.6, 1e-3);
    EXPECT_NEAR(area.width, 1170, 1e-3);
    EXPECT_NEAR(area.height, 2498.4, 1e-2);
}

TEST_F(UiHelpersTest, InstalledSafeAreaFitsTheInterfaceAndRefitsOnEveryChange) {
    ::Platform::Screen::SetSize(1000, 2000);
    ::Platform::Screen::SetSafeArea({0, 100, 1000, 1800});
    SafeAreaProxy::SetMode(SafeAreaProxy::Mode::forceAndroid);
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<::Platform::Canvas>();
    GameObject& safe = Make("Safe", &canvas);
    // Fits itself as soon as it is added: the lower inset is 100 of 2000, an anchor of 0.05.
    safe.AddComponent<::Platform::SafeArea>();
    // Reads the anchors afresh on each call and returns copies, so a check sees the state of that
    // moment.
    auto anchors = [&] {
        return std::pair{Rect(safe).anchorMin(), Rect(safe).anchorMax()};
    };
    // Not installed: the screen's own area.
    EXPECT_EQ(anchors().first, (::Platform::Vector2{0, 0.05f}));

    SafeAreaProxy::Install();
    SafeAreaProxy::Install();  // once is enough, twice does no harm
    ::Platform::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(anchors().first, (::Platform::Vector2{0, 0.05f}));
    SafeAreaProxy::SetOverridePads(SafeAreaProxy::Pads{0.1f, 0.05f, 0.2f, 0.1f});
    // Refitted at once, before the next frame brings the canvases up to date.
    EXPECT_NEAR(anchors().first.x, 0.1f, 1e-5f);
    // The fourth pad is the bottom one. The right and top pads are taken off 1, giving 0.8 and
    // 0.95.
    EXPECT_NEAR(anchors().first.y, 0.1f, 1e-5f);
    EXPECT_NEAR(anchors().second.x, 0.8f, 1e-5f);
    EXPECT_NEAR(anchors().second.y, 0.95f, 1e-5f);
    SafeAreaProxy::SetMode(SafeAreaProxy::Mode::forceIos);  // the insets reduced
    // The override pads still apply in this mode, but smaller: the left one is halved from 0.1 to
    // 0.05, the bottom one cut to a fifth, from 0.1 to 0.02.
    EXPECT_NEAR(anchors().first.x, 0.05f, 1e-5f);
    EXPECT_NEAR(anchors().first.y, 0.02f, 1e-5f);

    SafeAreaProxy::Uninstall();
    // The pads are still set, but after uninstalling they no longer reach the interface, which
    // goes back to the screen's own insets.
    SafeAreaProxy::SetMode(SafeAreaProxy::Mode::forceAndroid);
    ::Platform::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(anchors().first.y, 0.05f, 1e-5f);
    EXPECT_NEAR(anchors().first.x, 0, 1e-5f);
}

}  // namespace
