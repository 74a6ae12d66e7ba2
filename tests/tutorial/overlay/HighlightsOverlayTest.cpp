/*
 * Checks where the tutorial's shading leaves holes: how a marked element becomes a box on screen
 * and how that box reaches the area objects and the material. A test creates marked elements, asks
 * the layer for them by id, and reads back boxes, cut-out vectors and hand icons. An id whose
 * element is absent counts as missing, and its cut-out is made when the element appears. Elements
 * that come or go change the list at once, while the tests run a frame before they read a moved
 * position.
 */
#include <gtest/gtest.h>

#include <string>

#include "OverlayFixture.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using View::Components::HighlightElemId;
using TutorialKit::HighlightsOverlay;

class HighlightsTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        layer().gameObject().SetActive(true);
        overlay().gameObject().SetActive(true);
        // Canvases are laid out before anything is measured, since boxes read from a stale layout
        // would be wrong.
        Platform::Canvas::ForceUpdateCanvases();
        // Drops earlier registrations, so the area indexes in each test count from 0.
        layer().Clear();
    }

    // The box of a mark as the layer would see it without padding.
    Platform::Rect Unpadded(const TutorialKit::HighlightElementId& element) {
        const float keep = layer().padding;
        // Padding is a setting of the layer itself, so it is put back after measuring and the
        // caller's later boxes are not affected.
        layer().padding = 0;
        const Platform::Rect box = layer().BoxOf(element);
        layer().padding = keep;
        return box;
    }
};

// Padding p grows a box of (x, y, w, h) on every side: (x - p, y - p, w + 2p, h + 2p).
TEST_F(HighlightsTest, PaddingTable) {
    auto& element = Element(HighlightElemId::uiGameTimer, {100, -50}, {120, 40});
    const Platform::Rect plain = Unpadded(element);
    // The element's position is its centre, counted from the screen's middle at (640, 360), while
    // the box starts at its lowest x and y. That gives x = 640 + 100 - 60 = 680 and y = 360 - 50 -
    // 20 = 290.
    EXPECT_NEAR(plain.x, 640 + 100 - 60, 0.01);
    EXPECT_NEAR(plain.y, 360 - 50 - 20, 0.01);
    EXPECT_NEAR(plain.width, 120, 0.01);
    EXPECT_NEAR(plain.height, 40, 0.01);
    // Padding 8 turns (680, 290, 120, 40) into (672, 282, 136, 56). A negative one shrinks the
    // box: -5 gives (685, 295, 110, 30).
    for (float p : {0.0f, 8.0f, 14.0f, -5.0f}) {
        layer().padding = p;
        const Platform::Rect box = layer().BoxOf(element);
        const std::string what = "padding " + std::to_string(p);
        EXPECT_NEAR(box.x, plain.x - p, 0.01) << what;
        EXPECT_NEAR(box.y, plain.y - p, 0.01) << what;
        EXPECT_NEAR(box.width, plain.width + 2 * p, 0.01) << what;
        EXPECT_NEAR(box.height, plain.height + 2 * p, 0.01) << what;
        EXPECT_NEAR(box.x + box.width / 2, plain.x + plain.width / 2, 0.01) << what << ": centred on the element";
    }
}

TEST_F(HighlightsTest, DisablingAHighlightedElementMovesTheOtherToTheFirstArea) {
    auto& first = Element(HighlightElemId::characterZev, {-200, 0});
    auto& second = Element(HighlightElemId::hotelSecondRoomPlace, {250, 80}, {160, 120});
    // The second argument asks for a pointing hand, so area 0 has none and area 1 shows one.
    layer().AddElement(HighlightElemId::characterZev, false);
    layer().AddElement(HighlightElemId::hotelSecondRoomPlace, true);
    pump.Frames(1);
    ASSERT_EQ(layer().registered().size(), 2u);
    EXPECT_FALSE(area(0).pointerIconObj->activeSelf());
    EXPECT_TRUE(area(1).pointerIconObj->activeSelf());
    // Saved before the list changes, to prove later that this same cut-out moved to the first
    // slot.
    const auto slot2 = layer().mat()->GetVector("_PosAndSize2");
    EXPECT_NE(slot2, HighlightsOverlay::offScreenEllipse);

    first.gameObject().SetActive(false);
    // At once, without waiting for the frame.
    ASSERT_EQ(layer().registered().size(), 1u);
    EXPECT_EQ(layer().registered()[0].element.Get(), &second);
    EXPECT_TRUE(area(0).gameObject().activeSelf());
    // Areas belong to positions in the list and not to elements, so with one element left the
    // second area is switched off.
    EXPECT_FALSE(area(1).gameObject().activeSelf());
    EXPECT_EQ(layer().mat()->GetVector("_PosAndSize1"), slot2) << "the second cut-out is now the first";
    // A slot without an element is parked off screen, or its old hole would stay in the shade.
    EXPECT_EQ(layer().mat()->GetVector("_PosAndSize2"), HighlightsOverlay::offScreenEllipse);
    EXPECT_FALSE(area(0).pointerIconObj->activeSelf()) << "an area keeps the hand of its last registration";
    // The disabled element is still wanted, so it counts as missing again.
    EXPECT_TRUE(layer().hasMissingElements());
}

TEST_F(HighlightsTest, AnElementThatComesLaterGetsItsCutOutWithoutAHand) {
    // The element does not exist yet. The request is remembered, but no area is shown for it.
    layer().AddElement(HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, true);
    EXPECT_TRUE(layer().hasMissingElements());
    EXPECT_FALSE(area(0).gameObject().activeSelf());
    // Creating the element is enough to fill the open request, with no frame in between.
    auto& guest = Element(HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, {0, -200});
    EXPECT_FALSE(layer().hasMissingElements());
    ASSERT_EQ(layer().registered().size(), 1u);
    EXPECT_EQ(layer().registered()[0].element.Get(), &guest);
    EXPECT_TRUE(area(0).gameObject().activeSelf());
    // A hand was asked for above, but an element that arrives late is registered without one.
    EXPECT_FALSE(area(0).pointerIconObj->activeSelf());
    Element(HighlightElemId::uiHands, {300, 300});
    EXPECT_EQ(layer().registered().size(), 1u) << "an element nobody asked for stays shaded";
}

TEST_F(HighlightsTest, ACutOutFollowsAWalkingElementEveryFrame) {
    auto& guest = Element(HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, {-300, -100});
    layer().AddElement(HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn, true);
    auto& rect = dynamic_cast<Platform::RectTransform&>(guest.transform());
    for (int step = 1; step <= 5; ++step) {
        // Step 1 puts the element at x = -260 and step 5 at x = -100, so its centre on screen goes
        // from 380 to 540.
        rect.SetAnchoredPosition({-300.0f + 40.0f * float(step), -100});
        pump.Frames(1);
        const Platform::Rect box = layer().BoxOf(guest);
        EXPECT_EQ(area(0).selfRect->anchoredPosition(), (Platform::Vector2{box.x, box.y})) << "step " << step;
        const auto slot = layer().mat()->GetVector("_PosAndSize1");
        EXPECT_NEAR(slot[0], box.x, 0.01) << "step " << step;
        // The vector holds the left edge first and the width third, so the edge plus half the
        // width is the centre.
        EXPECT_NEAR(slot[0] + slot[2] / 2, 640 - 300 + 40 * step, 0.01) << "step " << step;
    }
}

TEST_F(HighlightsTest, ASceneObjectIsBoxedByWhatItDrawsThroughTheCamera) {
    auto* object = Platform::GameObject::Create("Laundry");
    auto* sprite = object->AddComponent<Platform::SpriteRenderer>();
    sprite->sprite = "stations/laundry";
    auto* mark = object->AddComponent<TutorialKit::HighlightElementId>();
    mark->SetId(HighlightElemId::hotelLaundryPlace);
    // The mark was added before it had its id. Switching the object off and on enables it again
    // with the id in place, so the lookup can find it.
    object->SetActive(false);
    object->SetActive(true);
    // The object has no rectangle of its own, so the mark goes through the scene camera.
    EXPECT_TRUE(mark->useSceneCamera);
    EXPECT_EQ(mark->selfRect(), nullptr);
    EXPECT_EQ(TutorialKit::HighlightElementId::GetElementOnScreen(HighlightElemId::hotelLaundryPlace), mark);
    EXPECT_EQ(TutorialKit::HighlightElementId::GetElementOnScreen(HighlightElemId::none), nullptr);
}

// A guest is drawn by its skeleton; its sprites are the shadow at its feet and now and
// then an order bubble. The cut-out spans the figure, not the shadow alone (the special
// guest in the pool was marked by a small ring under the water).
TEST_F(HighlightsTest, AGuestsCutOutSpansItsSkeletonFigureNotItsShadowAlone) {
    auto* guest = Platform::GameObject::Create("Guest");
    auto* shadow = Platform::GameObject::Create("Shadow");
    shadow->transform().SetParent(&guest->transform(), false);
    shadow->AddComponent<Platform::SpriteRenderer>()->sprite = "characters/guests/shadow";
    auto* figure = Platform::GameObject::Create("Figure");
    figure->transform().SetParent(&guest->transform(), false);
    figure->AddComponent<Platform::SkeletonAnimation>(Platform::SkeletonData::Load("Skeletons/Guests/GuestAdventurer"));
    auto* mark = guest->AddComponent<TutorialKit::HighlightElementId>();
    mark->SetId(HighlightElemId::hotelSpecialGuest);
    guest->SetActive(false);
    guest->SetActive(true);
    const Platform::Rect whole = Unpadded(*mark);
    // Leaves the shadow as the only thing drawn, so the second measurement gives the box the guest
    // would have without its skeleton.
    figure->SetActive(false);
    const Platform::Rect shadowAlone = Unpadded(*mark);
    // With a height of 0 the comparisons below would prove almost nothing.
    ASSERT_GT(shadowAlone.height, 0);
    // For a shadow 10 high, the whole box must be over 30 high and its top at least 20 above the
    // shadow's top.
    EXPECT_GT(whole.height, 3 * shadowAlone.height) << "the figure stands above its shadow";
    EXPECT_GE(whole.yMax(), shadowAlone.yMax() + 2 * shadowAlone.height);
    // The two boxes must overlap sideways, so the figure stands over its shadow and not beside it.
    EXPECT_LE(whole.xMin(), shadowAlone.xMax());
    EXPECT_GE(whole.xMax(), shadowAlone.xMin());
}

TEST_F(HighlightsTest, NoneIsNeverOnScreen) {
    // An active element carries this id, and still the lookup returns null, so a request for none
    // stays missing.
    Element(HighlightElemId::none, {0, 0});
    EXPECT_EQ(TutorialKit::HighlightElementId::GetElementOnScreen(HighlightElemId::none), nullptr);
    layer().AddElement(HighlightElemId::none, true);
    EXPECT_TRUE(layer().hasMissingElements());
}

}  // namespace
