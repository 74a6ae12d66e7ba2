/*
 * Sends pointer events to UIEventSystem and checks which controls react and how their values
 * change. UiInputTest supplies counted buttons and taps, and UiScrollTest builds a scroll view on
 * top of it. Positions are in screen pixels, with (640, 360) at the centre of the canvas, and one
 * pixel is one canvas unit. Presses, taps and wheel steps are checked straight after the call,
 * whereas springing back and inertia need frames from pump.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace Platform;

namespace {

class UiInputTest : public UiTest {
protected:
    // A 200 x 100 button centred at a point of the canvas (canvas units from its centre).
    Button& MakeButton(GameObject& parent, std::string name, Vector2 at, int* clicks) {
        auto& rect = Child(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, at);
        // Raycasts return graphics, so the button needs an image on its object to be found by a
        // press.
        rect.gameObject().AddComponent<Image>();
        auto* button = rect.gameObject().AddComponent<Button>();
        // The handler copies the pointer and not the counter, so the caller's counter has to stay
        // alive for as long as the button can be clicked.
        subscriptions.push_back(button->onClick.Subscribe([clicks] { ++*clicks; }));
        return *button;
    }
    // Press and release come at the same point with no move between them, so this counts as a
    // click and not as a drag.
    static void Tap(Vector2 screen) {
        UIEventSystem::PointerDown(0, screen);
        UIEventSystem::PointerUp(0, screen);
    }
    // Keeps the order of the hits, so comparing the names checks which graphic is on top as well
    // as which are hit.
    static std::vector<std::string> Names(const std::vector<Graphic*>& hits) {
        std::vector<std::string> out;
        for (auto* g : hits) out.push_back(g->gameObject().name());
        return out;
    }
    // Holds what Subscribe returns for the whole test instead of dropping it at the end of the
    // statement.
    std::vector<Subscription> subscriptions;
};

TEST_F(UiInputTest, RaycastsFindGraphicsInDrawOrderAndRespectGroupsAndMasks) {
    GameObject& screen = MakeCanvas("Screen");
    GameObject& popup = MakeCanvas("Popup", 20);
    GameObject& tooltip = MakeCanvas("Tooltip", 100);
    int clicks[4] = {};
    MakeButton(screen, "Back", {0, 0}, &clicks[0]);
    MakeButton(screen, "Front", {0, 0}, &clicks[1]);  // later in the hierarchy: on top in its canvas
    // The offsets leave both buttons over the centre: this one spans -50 to 150 across and Tip
    // spans -150 to 50.
    Button& inPopup = MakeButton(popup, "PopupButton", {50, 0}, &clicks[2]);
    Button& tip = MakeButton(tooltip, "Tip", {-50, 0}, &clicks[3]);
    const Vector2 centre{640, 360};

    // The topmost graphic comes first: higher canvas orders lead, and within Screen the later
    // sibling leads.
    EXPECT_EQ(Names(UIEventSystem::RaycastAll(centre)),
              (std::vector<std::string>{"Tip", "PopupButton", "Front", "Back"}));
    Tap(centre);
    EXPECT_EQ(clicks[3], 1);

    // A tooltip that lets the pointer through.
    tip.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(clicks[2], 1);
    // A disabled button still takes the press (it is drawn on top) but does not click.
    inPopup.SetInteractable(false);
    EXPECT_EQ(inPopup.currentSelectionState(), SelectionState::disabled);
    Tap(centre);
    EXPECT_EQ(clicks[2], 1);
    // The press ends at the disabled button and is not handed down to Front, which lies under the
    // same point.
    EXPECT_EQ(clicks[1], 0);
    // A graphic outside its mask is not hit.
    inPopup.gameObject().SetActive(false);
    // The mask covers only 295 to 305 across. A child at -300 from it is back at the centre of the
    // canvas, where just the mask can keep it from being hit.
    auto& mask = Child(screen, "Mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {300, 0});
    mask.gameObject().AddComponent<RectMask>();
    int clipped = 0;
    MakeButton(mask.gameObject(), "Clipped", {-300, 0}, &clipped);  // over the centre, outside its mask
    // Clipped is the last object made in Screen and would lead this list if the mask did not
    // count. Tip is missing because its group still lets rays through.
    EXPECT_EQ(Names(UIEventSystem::RaycastAll(centre)), (std::vector<std::string>{"Front", "Back"}));
    Tap(centre);
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clipped, 0);
}

TEST_F(UiInputTest, AButtonIsDrawnAnewWhenTheGroupAboveLetsItActAgain) {
    GameObject& popup = MakeCanvas("Popup", 20);
    auto* group = popup.AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    int clicks = 0;
    Button& button = MakeButton(popup, "Collect", {0, 0}, &clicks);  // made while the popup cannot be used
    // Reads the colour with no frame pumped in between, so a change of the group must reach the
    // button's graphic within SetInteractable itself.
    auto tint = [&] { return button.targetGraphic.Get()->color; };
    // The button never saw the group change, as it was made afterwards, so it has to look at the
    // groups above when it is set up.
    EXPECT_EQ(tint(), button.colors.disabledColor);
    group->SetInteractable(true);
    EXPECT_EQ(tint(), button.colors.normalColor);
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(false);
    EXPECT_EQ(tint(), button.colors.disabledColor);
}

TEST_F(UiInputTest, PressesThatMissTheInterfaceReachTheWorldAndTheGateStopsClicks) {
    GameObject& screen = MakeCanvas("Screen");
    int clicks = 0;
    MakeButton(screen, "Button", {0, 0}, &clicks);
    auto* world = GameObject::Create("WorldThing");
    auto* collider = world->AddComponent<BoxCollider2D>();
    // The collider lies around the world origin and takes in (10, 10), while the button covers 540
    // to 740 across and 310 to 410 up. The first tap can therefore reach only the world object.
    collider->size = {100, 100};
    // Maps each pixel to the same world coordinates, so no camera is needed to work out where a
    // tap lands.
    PointerInput::SetScreenToWorld([](Vector2 s) { return s; });
    bool worldPressed = false;
    struct Press : Component, PointerDownHandler {
        bool* flag = nullptr;
        // The flag is written without a null check, so it has to be set before the first press.
        void OnPointerDown(const PointerEventData&) override { *flag = true; }
    };
    world->AddComponent<Press>()->flag = &worldPressed;
    Tap({10, 10});
    EXPECT_TRUE(worldPressed);

    bool open = false;
    // The gate reads the variable by reference at each call, so changing open is enough to let
    // clicks through and the gate needn't be set again.
    UIEventSystem::SetGate([&] { return open; });
    Tap({640, 360});
    EXPECT_EQ(clicks, 0);
    open = true;
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    // A drag is no click.
    UIEventSystem::PointerDown(0, {640, 360});
    // The pointer goes 20 pixels away and comes back to where it started. The distance between
    // press and release is 0, so it is the movement on the way that rules out the click.
    UIEventSystem::PointerMove(0, {660, 360});
    UIEventSystem::PointerMove(0, {640, 360});
    UIEventSystem::PointerUp(0, {640, 360});
    EXPECT_EQ(clicks, 1);
    // The conversion is set on the class, so the test takes it back itself.
    PointerInput::SetScreenToWorld(nullptr);
}

TEST_F(UiInputTest, ToggleGroupsKeepOneOn) {
    GameObject& canvas = MakeCanvas();
    auto* group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    // The toggles sit at heights 100, 0 and -100 and are 50 high, so they don't overlap and a tap
    // on the centre meets only T1.
    for (int i = 0; i < 3; ++i) {
        auto& rect = Child(canvas, "T" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50},
                           {0, float(100 - 100 * i)});
        rect.gameObject().AddComponent<Image>();
        auto* t = rect.gameObject().AddComponent<Toggle>();
        t->SetGroup(group);
        subscriptions.push_back(t->onValueChanged.Subscribe([&changes, i](bool on) {
            changes.push_back("T" + std::to_string(i) + (on ? " on" : " off"));
        }));
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Tap({640, 360});  // the middle one
    // The toggle that gives way reports first, so a listener hears "T0 off" before "T1 on".
    EXPECT_EQ(changes, (std::vector<std::string>{"T0 on", "T0 off", "T1 on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    Tap({640, 360});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    // Until now the group refused to let its last toggle go off. With this set, the same tap
    // leaves none on.
    group->allowSwitchOff = true;
    Tap({640, 360});
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[2]->SetIsOnWithoutNotify(true);
    // Three changes from above and "T1 off". Neither the refused tap nor SetIsOnWithoutNotify adds
    // one.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(UiInputTest, SlidersFollowThePointerBetweenTheirEnds) {
    GameObject& canvas = MakeCanvas();
    auto& rect = Child(canvas, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
    rect.gameObject().AddComponent<Image>();
    auto& fill = Child(rect.gameObject(), "Fill", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0});
    auto* slider = rect.gameObject().AddComponent<Slider>();
    slider->fillRect = &fill;
    std::vector<float> values;
    subscriptions.push_back(slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); }));
    // The slider spans 440 to 840, so the value is (540 - 440) / 400 = 0.25. The press alone sets
    // it, without a drag.
    UIEventSystem::PointerDown(0, {540, 360});  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
    // The slider shows its value by moving the right anchor of the fill, so 0.25 makes the fill a
    // quarter of the width.
    EXPECT_NEAR(fill.anchorMax().x, 0.25f, 1e-4);
    // 900 lies past the right end at 840, and the value stops at 1.
    UIEventSystem::PointerMove(0, {900, 360});  // beyond the right end
    UIEventSystem::PointerUp(0, {900, 360});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // One value each from the press, the move and SetValue, which rounds 3.4 to 3. The release
    // where the pointer already was adds none.
    EXPECT_EQ(values.size(), 3u);
}

// The content is 1000 high in a view of 300, so it can move by 700: its y is 0 when the top shows
// and 700 when the bottom does.
class UiScrollTest : public UiInputTest {
protected:
    // A 400 x 300 vertical view over a content 1000 high hanging from its top.
    void SetUp() override {
        UiInputTest::SetUp();
        GameObject& canvas = MakeCanvas();
        view = &Child(canvas, "Scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
        view->gameObject().AddComponent<Image>();
        view->gameObject().AddComponent<RectMask>();
        // The anchors and the pivot are both at the top edge, so an anchored y of 0 lines the
        // content up with the top of the view and a larger y moves it up.
        content = &Child(view->gameObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollTest, NormalizedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3);
    // The position counts from the bottom, so y is (1 - position) * 700: 0.5 gives 350 and 0 gives
    // 700.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(UiScrollTest, ClampedStopsAtTheEndsAndElasticSpringsBack) {
    struct Case {
        ScrollRect::MovementType movement;
        float dragBy;      // pixels up (content moves up)
        float whileHeld;   // content y while the pointer holds it
        float afterwards;  // a second after the release
    };
    const Case cases[] = {
        {ScrollRect::MovementType::clamped, -200, 0, 0},           // pulled down past the top
        {ScrollRect::MovementType::clamped, 900, 700, 700},        // pushed up past the bottom
        {ScrollRect::MovementType::unrestricted, -200, -200, -200},
        {ScrollRect::MovementType::elastic, 200, 200, 200},        // inside: it stays (no speed)
    };
    for (const Case& c : cases) {
        // All cases use the same view, so each one starts again from the top.
        content->SetAnchoredPosition({0, 0});
        scroll->movementType = c.movement;
        // Without inertia, anything that moves after the release comes from the movement type
        // alone. It stays off for the elastic pull after the loop.
        scroll->inertia = false;
        UIEventSystem::PointerDown(0, {640, 360});
        UIEventSystem::PointerMove(0, {640, 360 + c.dragBy});
        EXPECT_NEAR(content->anchoredPosition().y, c.whileHeld, 0.01) << int(c.movement) << " " << c.dragBy;
        UIEventSystem::PointerUp(0, {640, 360 + c.dragBy});
        pump.Frames(10);
        EXPECT_NEAR(content->anchoredPosition().y, c.afterwards, 0.5) << int(c.movement) << " " << c.dragBy;
    }
    // Elastic content pulled past its top gives less than the pull and comes back.
    content->SetAnchoredPosition({0, 0});
    scroll->movementType = ScrollRect::MovementType::elastic;
    UIEventSystem::PointerDown(0, {640, 360});
    UIEventSystem::PointerMove(0, {640, 160});
    const float held = content->anchoredPosition().y;
    EXPECT_LT(held, 0);
    // The pointer went down by 200. Elastic content follows only part of the way, so it stays
    // strictly between -200 and 0.
    EXPECT_GT(held, -200);
    UIEventSystem::PointerUp(0, {640, 160});
    pump.Frames(1);
    // One frame brings it nearer but need not finish the job. The next 20 have to bring it within
    // half a unit of the top.
    EXPECT_GT(content->anchoredPosition().y, held);
    pump.Frames(20);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

// A view that opens from scale 0 keeps its content where it was put until it can be
// measured, and clamps it once it has grown.
TEST_F(UiScrollTest, AViewScaledToNothingLeavesItsContentWhereItWasPut) {
    scroll->movementType = ScrollRect::MovementType::clamped;
    content->SetAnchoredPosition({0, 350});
    view->SetLocalScale({0, 0, 1});
    pump.Frames(5);
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3);
    view->SetLocalScale({1, 1, 1});
    content->SetAnchoredPosition({0, 900});  // past the bottom
    // No pointer touches the view here, so the frames themselves have to clamp 900 to the limit of
    // 700.
    pump.Frames(5);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 0.5);
}

TEST_F(UiScrollTest, InertiaCarriesOnAndTheWheelScrolls) {
    scroll->movementType = ScrollRect::MovementType::clamped;
    UIEventSystem::PointerDown(0, {640, 360});
    for (int i = 1; i <= 5; ++i) {
        UIEventSystem::PointerMove(0, {640, 360 + 20.0f * float(i)});
        // A frame passes after each step of 20 pixels, which gives the view a steady speed to
        // carry on with after the release.
        pump.Frames(1);
    }
    UIEventSystem::PointerUp(0, {640, 460});
    const float released = content->anchoredPosition().y;
    pump.Frames(5);
    EXPECT_GT(content->anchoredPosition().y, released + 20);
    pump.Frames(100);
    // Compared exactly, so the speed has to end at zero and not merely become very small.
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));

    content->SetAnchoredPosition({0, 100});
    UIEventSystem::Scroll({640, 360}, {0, -2});  // the wheel down shows what lies below
    // Two steps of the wheel move the content by 60, from 100 to 160, which is 30 a step. Ten
    // steps the other way would lead to 160 - 300 = -140, so the next check meets the clamp at 0.
    EXPECT_NEAR(content->anchoredPosition().y, 160, 1e-3);
    UIEventSystem::Scroll({640, 360}, {0, 10});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);  // clamped at the top
}

}  // namespace
