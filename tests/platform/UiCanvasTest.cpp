/*
 * Checks where canvases put rectangles and which quads they hand to the renderer. Most tests grow
 * a small tree with MakeCanvas and Child from the UiTest fixture. The layout tests set the screen
 * size first, call Canvas::ForceUpdateCanvases after the tree has changed, and then read pixel
 * rectangles through OnScreen. The drawing tests change a component and collect again, either from
 * one image with CollectDraws or from the whole scene with RenderPhase::Collect, to see that the
 * new state has reached the quads.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Greyscale.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"

using namespace Platform;

namespace {

// Expected rectangles are x, y, width and height from the lower-left corner. With the height
// matched, the scale at 800 x 600 is 600 / 720 = 0.8333, so a child of 200 x 100 units covers
// 166.667 x 83.333 pixels.
struct Placement {
    const char* name;
    // The position moves the pivot away from the anchor point. In the top-left case the anchor is
    // at (0, 720), so the pivot lands at (10, 710) and the lower edge of the 50 high child is at
    // 660.
    Vector2 anchorMin, anchorMax, pivot, size, position;
    Rect at1280x720, at800x600;  // screen pixels, with a scaler to 1280 x 720 matching the height
};

TEST_F(UiTest, AnchorsAndPivotsPlaceRectanglesOnTwoScreens) {
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {540, 310, 200, 100},
         {400 - 83.333f, 300 - 41.667f, 166.667f, 83.333f}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {10, 660, 100, 50},
         {8.333f, 600 - 8.333f - 41.667f, 83.333f, 41.667f}},
        {"bottom-right by its centre", {1, 0}, {1, 0}, {0.5f, 0.5f}, {100, 100}, {-60, 60}, {1170, 10, 100, 100},
         {800 - 50 - 41.667f, 50 - 41.667f, 83.333f, 83.333f}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1240, 700},
         {16.667f, 8.333f, 800 - 33.333f, 600 - 16.667f}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 640, 1280, 80}, {0, 600 - 66.667f, 800, 66.667f}},
    };
    for (auto [width, height] : {std::pair{1280, 720}, {800, 600}}) {
        Screen::SetSize(width, height);
        GameObject& canvas = MakeCanvas();
        auto* scaler = canvas.AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 1;
        // Earlier children stay on the canvas while later ones are added. Each is placed from the
        // canvas's own rectangle, so they don't disturb one another.
        for (const Placement& c : cases) {
            auto& rect = Child(canvas, c.name, c.anchorMin, c.anchorMax, c.pivot, c.size, c.position);
            Canvas::ForceUpdateCanvases();
            ExpectRect(OnScreen(rect), width == 1280 ? c.at1280x720 : c.at800x600,
                       std::string(c.name) + " at " + std::to_string(width));
        }
        // Removes the canvas and its children at once, so that the next screen size starts with a
        // tree of its own.
        GameObject::DestroyImmediate(&canvas);
    }
}

TEST_F(UiTest, ScalerBlendsWidthAndHeightInLogSpace) {
    // The scaler stands alone here, on no object: ScaleFactorFor gets the screen size as its
    // argument, so neither a canvas nor Screen is involved.
    CanvasScaler scaler;
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2560, 720}), 2);
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2560, 720}), 1);
    // The width ratio is 2560 / 1280 = 2 and the height ratio 720 / 720 = 1. Halfway between them
    // in log space is 2 to the power 0.5, about 1.41421, where a plain average would give 1.5.
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ScaleFactorFor({2560, 720}), 1.41421f, 1e-4);
}

TEST_F(UiTest, SafeAreaFitsTheUnhiddenPartOfTheScreen) {
    Screen::SetSize(1170, 2532);
    // Hides 68 pixels at the bottom and 2532 - 68 - 2364 = 100 at the top.
    Screen::SetSafeArea({0, 68, 1170, 2364});
    GameObject& canvas = MakeCanvas();
    auto& area = Child(canvas, "Safe", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    area.gameObject().AddComponent<SafeArea>();
    // The bar hangs from the top of the safe area and not of the screen, so its lower edge is
    // expected at 68 + 2364 - 100 = 2332. Without a scaler on the canvas, one unit is one pixel.
    auto& bar = Child(area.gameObject(), "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100});
    Canvas::ForceUpdateCanvases();
    ExpectRect(OnScreen(area), {0, 68, 1170, 2364});
    ExpectRect(OnScreen(bar), {0, 68 + 2364 - 100, 1170, 100});

    // A provider takes precedence over the rectangle given to Screen, and the area follows it at
    // the next canvas update.
    SafeArea::SetProvider([] { return Rect{100, 100, 970, 2332}; });
    Canvas::ForceUpdateCanvases();
    ExpectRect(OnScreen(area), {100, 100, 970, 2332});
    // The provider belongs to the class and not to an object, so it is taken away here to keep it
    // from outliving the test.
    SafeArea::SetProvider(nullptr);
}

TEST_F(UiTest, CanvasGroupsMultiplyAlphaAndGateDownTheTree) {
    GameObject& canvas = MakeCanvas();
    auto& outer = Child(canvas, "Outer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    auto& inner = Child(outer.gameObject(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    auto* image = inner.gameObject().AddComponent<Image>();
    auto* a = outer.gameObject().AddComponent<CanvasGroup>();
    auto* b = inner.gameObject().AddComponent<CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.5f;
    // Only the outer group is switched off. The inner one keeps its own flag, so a false result
    // for the inner object must come from above.
    a->interactable = false;
    auto effect = CanvasGroup::EffectOn(inner.gameObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.interactable);
    EXPECT_TRUE(effect.blocksRaycasts);
    std::vector<DrawItem> quads;
    image->CollectDraws(quads);
    ASSERT_EQ(quads.size(), 1u);
    // The image's own alpha is 1, so the quad carries the bare product of the groups, 0.5 * 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);

    // Cuts the inner object off from the outer group: its own alpha of 0.5 is all that counts, and
    // the outer group no longer stops it from being interactable.
    b->ignoreParentGroups = true;
    effect = CanvasGroup::EffectOn(inner.gameObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.interactable);
    a->alpha = 0;
    // The inner group has to heed its parents again for the outer alpha of 0 to reach the image.
    // The product is then 0 and no quad is made at all, rather than a transparent one.
    b->ignoreParentGroups = false;
    quads.clear();
    image->CollectDraws(quads);
    EXPECT_TRUE(quads.empty());
}

TEST_F(UiTest, NestedCanvasesDrawAtTheirOrderOverTheWorld) {
    GameObject& screen = MakeCanvas("Screen");
    auto& popupObject = Child(screen, "Popup", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    auto* popup = popupObject.gameObject().AddComponent<Canvas>();
    popup->SetSortOrder(CanvasSortOrder::popup);
    auto& inPopup = Child(popupObject.gameObject(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    auto* image = inPopup.gameObject().AddComponent<Image>();
    // Added after the popup's image, yet its quad is expected first: the canvas order, 0 against
    // 20, decides and not the order of creation.
    auto* back = screen.AddComponent<Image>();
    EXPECT_EQ(image->canvas(), popup);
    // SetSortOrder is enough for the nested canvas to use its own order. Writing sortingOrder
    // directly also needs overrideSorting, as the next test shows.
    EXPECT_EQ(popup->renderOrder(), 20);
    EXPECT_EQ(popup->renderLayer(), Canvas::screenSpaceLayer);
    auto quads = RenderPhase::Collect();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].path, "Screen");
    EXPECT_EQ(quads[1].path, "Screen/Popup/Text");
    EXPECT_EQ(quads[1].sortingOrder, 20);
    (void)back;
}

TEST_F(UiTest, QuadsFollowChangesOfTheCanvasesAboveBetweenFrames) {
    GameObject& screen = MakeCanvas("Screen");
    auto& nestedObject = Child(screen, "Nested", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    auto* nested = nestedObject.gameObject().AddComponent<Canvas>();
    nested->sortingOrder = 40;  // not overriding: the root's order
    auto& leaf = Child(nestedObject.gameObject(), "Leaf", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    leaf.gameObject().AddComponent<Image>();
    // ASSERT macros need a function that returns void, so the lambda uses EXPECT and returns a
    // default DrawItem when there is nothing to index.
    auto draw = [] {
        auto quads = RenderPhase::Collect();
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? DrawItem{} : quads[0];
    };
    EXPECT_EQ(draw().sortingOrder, 0);
    nested->overrideSorting = true;
    EXPECT_EQ(draw().sortingOrder, 40);
    // A disabled canvas drops out of the chain without hiding what is below it: the leaf still
    // draws, now at the root's order of 0.
    nested->SetEnabled(false);
    EXPECT_EQ(draw().sortingOrder, 0);
    nested->SetEnabled(true);
    screen.GetComponent<Canvas>()->renderMode = CanvasRenderMode::worldSpace;
    // The layer is set on the root while the nested canvas is enabled again and overrides the
    // order, so the leaf must take its layer from the root through the nested canvas.
    screen.GetComponent<Canvas>()->sortingLayer = 7;
    EXPECT_EQ(draw().sortingLayer, 7);
    // A canvas put on the leaf's own object owns it from the next frame on.
    auto* own = leaf.gameObject().AddComponent<Canvas>();
    // The new canvas is the nearest one to the image, so its order of 20 replaces the 40 of the
    // nested canvas.
    own->SetSortOrder(CanvasSortOrder::popup);
    EXPECT_EQ(draw().sortingOrder, 20);
    EXPECT_EQ(draw().path, "Screen/Nested/Leaf");
}

TEST_F(UiTest, QuadsTakeTheGroupsMasksAndGreyOfEveryObjectAbove) {
    // Two branches of one tree: the components that count are told apart from the others
    // on the same objects, a mask of a derived kind clips as a rect mask does, and one
    // put on an object between frames counts from the next.
    GameObject& screen = MakeCanvas("Screen");
    auto& masked = Child(screen, "Masked", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    masked.gameObject().AddComponent<Image>();
    masked.gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    auto& grouped = Child(masked.gameObject(), "Grouped", {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    grouped.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    grouped.gameObject().AddComponent<Greyscale>()->factor = 0.25f;
    // At 400 x 400 the leaf is larger than the 100 x 100 mask two levels up, so a clip of the
    // leaf's own size would fail the checks below.
    auto& leaf = Child(grouped.gameObject(), "Leaf", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    leaf.gameObject().AddComponent<Image>();
    // The sibling branch shares only the root with the leaf, so none of the mask, alpha or grey
    // may show up on it.
    auto& plain = Child(screen, "Plain", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    auto* plainImage = plain.gameObject().AddComponent<Image>();

    auto leafQuad = [&] {
        std::vector<DrawItem> quads;
        leaf.gameObject().GetComponent<Image>()->CollectDraws(quads);
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? DrawItem{} : quads[0];
    };
    DrawItem quad = leafQuad();
    // Ends the test here if there is no clip, because the checks below dereference it.
    ASSERT_TRUE(quad.clip.has_value());
    Vector3 corners[4];
    masked.GetWorldCorners(corners);
    const Rect maskBox = BoundsOfCorners(corners);
    EXPECT_FLOAT_EQ(quad.clip->x, maskBox.x);
    EXPECT_FLOAT_EQ(quad.clip->width, maskBox.width);
    EXPECT_FLOAT_EQ(quad.clip->height, maskBox.height);
    EXPECT_FLOAT_EQ(quad.color.a, 0.5f);
    EXPECT_FLOAT_EQ(quad.greyscale, 0.25f);

    std::vector<DrawItem> quads;
    plainImage->CollectDraws(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FALSE(quads[0].clip.has_value());
    EXPECT_FLOAT_EQ(quads[0].color.a, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].greyscale, 0.0f);

    // The image has already been collected once without a group, so this fails if the groups found
    // the first time are kept.
    plain.gameObject().AddComponent<CanvasGroup>()->alpha = 0.25f;
    quads.clear();
    plainImage->CollectDraws(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);
}

}  // namespace
