/*
 * Gives interface tests a clean screen and a way to build and measure rect objects. A test sets
 * the screen size if it needs one, calls MakeCanvas, hangs objects below it with Child, and passes
 * what OnScreen reads back to ExpectRect. The screen is reset both before and after each test, so
 * a size set by one does not reach the next.
 */
#pragma once
// Interface tests: a screen of a given size, a screen-space canvas on it and helpers
// that make rect objects and read their rectangles back in screen pixels.

#include <string>

#include "RuntimeFixture.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEventSystem.h"

class UiTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Platform::Screen::Reset();
    }
    void TearDown() override {
        Platform::Screen::Reset();
        // The gate is shared by the whole process and may hold references to a test's local
        // variables, so it must not stay set after the test.
        Platform::UIEventSystem::SetGate(nullptr);
        RuntimeTest::TearDown();
    }

    // An order other than 0 also turns on overrideSorting, so MakeCanvas("Popup", 20) sorts at 20,
    // while the default leaves the override off.
    Platform::GameObject& MakeCanvas(std::string name = "Canvas", int order = 0) {
        auto* object = Platform::GameObject::Create(std::move(name), nullptr, Platform::TransformKind::rect);
        auto* canvas = object->AddComponent<Platform::Canvas>();
        canvas->sortingOrder = order;
        canvas->overrideSorting = order != 0;
        Platform::Canvas::ForceUpdateCanvases();
        return *object;
    }

    // A child placed by anchors, pivot, size and position.
    static Platform::RectTransform& Child(Platform::GameObject& parent, std::string name, Platform::Vector2 anchorMin,
                                          Platform::Vector2 anchorMax, Platform::Vector2 pivot, Platform::Vector2 size,
                                          Platform::Vector2 position = {}) {
        auto* object = Platform::GameObject::Create(std::move(name), &parent.transform(), Platform::TransformKind::rect);
        // The cast to a reference throws std::bad_cast if the transform is of another kind, which
        // is why the object is created with TransformKind::rect.
        auto& rect = dynamic_cast<Platform::RectTransform&>(object->transform());
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        // The size is added to the span between the anchors: {-40, -20} with anchors from 0 to 1
        // on a 1280 x 720 canvas gives 1240 x 700. With equal anchors it is the size itself.
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static Platform::RectTransform& RectOf(Platform::GameObject& object) {
        return dynamic_cast<Platform::RectTransform&>(object.transform());
    }

    // The rectangle on screen, in pixels from the lower-left corner.
    static Platform::Rect OnScreen(const Platform::RectTransform& rect) {
        Platform::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        Platform::Rect world = Platform::BoundsOfCorners(corners);
        Platform::Rect view = Platform::RenderPhase::MainView().world;
        // Pixels per world unit, taken from what the main view shows. If the view starts at x =
        // -6.4 and is 12.8 wide on a 1280 pixel screen, sx is 100 and a world x of -1 becomes (-1
        // + 6.4) * 100 = 540.
        float sx = float(Platform::Screen::width()) / view.width, sy = float(Platform::Screen::height()) / view.height;
        return {(world.x - view.x) * sx, (world.y - view.y) * sy, world.width * sx, world.height * sy};
    }
};

// Rectangles equal to a hundredth of a pixel.
inline void ExpectRect(const Platform::Rect& actual, const Platform::Rect& expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}
