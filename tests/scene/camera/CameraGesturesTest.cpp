// Gestures through the pointer input, as the window delivers them, on the hotel camera
// in view mode at zoom 6.46875 (0.0179688 units a pixel; the padded frame lets the
// camera's x go from -3.5 to 3.5).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraFixture.h"

using Platform::PointerInput;
using Platform::Vector2;

namespace {

constexpr float near = 1e-3f;
constexpr float startZoom = 6.46875f;
constexpr Vector2 centre{640, 360};

}  // namespace

class CameraGesturesTest : public HotelCameraTest {
protected:
    void SetUp() override {
        HotelCameraTest::SetUp();
        MakeCamera(0.5f).SetGameMode(false);
        // Every move the input reports, on its way to the hotel camera.
        auto apply = input->onMoveCamera;
        input->onMoveCamera = [this, apply](Vector2 delta) {
            moves.push_back(delta);
            apply(delta);
        };
    }
    float unitsPerPixel() const { return camera->UnitsPerPixel(); }

    std::vector<Vector2> moves;
};

TEST_F(CameraGesturesTest, DragKeepsTheTouchedPointUnderTheFinger) {
    ASSERT_NEAR(size(), startZoom, near);
    const Vector2 touched = WorldAt({600, 300});
    PointerInput::PointerDown(0, {600, 300});
    PointerInput::PointerMove(0, {590, 300});
    PointerInput::PointerMove(0, {500, 280});
    EXPECT_TRUE(input->dragMode().Value());
    EXPECT_NEAR(WorldAt({500, 280}).x, touched.x, near);
    EXPECT_NEAR(WorldAt({500, 280}).y, touched.y, near);
    PointerInput::PointerUp(0, {500, 280});  // in the frame of the last move
    EXPECT_FALSE(input->dragMode().Value());
    EXPECT_EQ(input->slideEffect(), Vector2{});
}

TEST_F(CameraGesturesTest, AFlickSlidesOnAndDiesAway) {
    PointerInput::PointerDown(0, centre);
    PointerInput::PointerMove(0, {628, 360});  // 12 px: 0.2156 units to the right
    Frames(2);
    PointerInput::PointerUp(0, {628, 360});
    const float speed = 12 * unitsPerPixel() / (2.0f / 60);
    EXPECT_NEAR(input->slideEffect().x, speed, 1e-2f);
    const float released = position().x;
    Seconds(0.5f);
    EXPECT_GT(position().x, released + 0.5f);
    Seconds(2);
    EXPECT_EQ(input->slideEffect(), Vector2{});
    // A step of speed x frame time each frame, the speed shrinking by 0.001 ^ frame time,
    // cut short below the smallest speed.
    const float dt = 1.0f / 60;
    EXPECT_NEAR(position().x, released + speed * dt / (1 - std::pow(0.001f, dt)), 0.01f);
}

TEST_F(CameraGesturesTest, PinchZoomsAndDragsTheFingersCentre) {
    PointerInput::PointerDown(1, {540, 360});
    PointerInput::PointerDown(2, {740, 360});
    const float upp = unitsPerPixel();
    PointerInput::PointerMove(2, {840, 360});  // spread by 100 px, centre 50 px right
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, -50 * upp, near);
    EXPECT_NEAR(size(), startZoom - 100 * upp * 0.25f, near);
}

TEST_F(CameraGesturesTest, ASpreadBelowTheThresholdOnlyDrags) {
    PointerInput::PointerDown(1, {540, 360});
    PointerInput::PointerDown(2, {740, 360});
    PointerInput::PointerMove(2, {740, 372});  // the distance grows by 0.36 px: 0.0065 units
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(size(), startZoom, near);
    EXPECT_NEAR(moves[0].y, -6 * unitsPerPixel(), near);
}

TEST_F(CameraGesturesTest, AfterOneOfTwoFingersLiftsTheOtherGoesOnFromItsPointPlusTheLastMove) {
    PointerInput::PointerDown(1, {540, 360});
    PointerInput::PointerDown(2, {740, 360});
    PointerInput::PointerMove(2, {840, 360});
    ASSERT_EQ(moves.size(), 1u);
    const Vector2 last = moves.back();
    PointerInput::PointerUp(2, {840, 360});
    EXPECT_TRUE(input->dragMode().Value()) << "one finger still holds the view";
    PointerInput::PointerMove(1, {500, 360});  // the first event after the lift: no move
    EXPECT_EQ(moves.size(), 1u);
    const float upp = unitsPerPixel();
    PointerInput::PointerMove(1, {480, 360});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves.back().x, last.x + 20 * upp, near);
    EXPECT_NEAR(moves.back().y, last.y, near);
    PointerInput::PointerUp(1, {480, 360});
    EXPECT_FALSE(input->dragMode().Value());
}

TEST_F(CameraGesturesTest, WheelZooms) {
    PointerInput::Scroll(centre, {0, 2});
    EXPECT_NEAR(size(), startZoom - 1, near);
    PointerInput::Scroll(centre, {0, -1});
    EXPECT_NEAR(size(), startZoom - 0.5f, near);
}

TEST_F(CameraGesturesTest, DoubleTapZoomsInTowardsTheTap) {
    auto tap = [](Vector2 at) {
        PointerInput::PointerDown(0, at);
        PointerInput::PointerUp(0, at);
    };
    // Two taps 0.31 s apart: the second only becomes the pending tap ...
    tap(centre);
    Seconds(0.31f);
    tap({800, 360});
    Frames(3);
    EXPECT_FALSE(input->isDoubleTapZooming());
    EXPECT_NEAR(size(), startZoom, near);
    // ... and a third 0.2 s later makes the double tap.
    Seconds(0.2f);
    tap({800, 360});
    EXPECT_TRUE(input->isDoubleTapZooming());
    Frames(3);
    EXPECT_NEAR(size(), startZoom - 3 * 20.0f / 60, near);
    EXPECT_GT(position().x, 0.1f) << "towards the tapped point, right of the centre";
    Seconds(1);
    EXPECT_FALSE(input->isDoubleTapZooming());
    // It stops at the front layer's zoom; the zoom spring then holds the padded range.
    EXPECT_NEAR(size(), 4.8f, 0.35f);
    EXPECT_GE(size(), 4.5f - near);
}

TEST_F(CameraGesturesTest, SwitchedOffNothingMovesTheCamera) {
    PointerInput::PointerDown(0, centre);
    PointerInput::PointerMove(0, {620, 360});
    Frames(2);
    PointerInput::PointerUp(0, {620, 360});
    ASSERT_NE(input->slideEffect(), Vector2{});
    hotelCamera->SetInteractive(false);
    EXPECT_EQ(input->slideEffect(), Vector2{});
    const Vector2 at = position();
    moves.clear();
    PointerInput::PointerDown(0, centre);
    PointerInput::PointerMove(0, {500, 300});
    PointerInput::PointerUp(0, {500, 300});
    PointerInput::Scroll(centre, {0, 3});
    Frames(3);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(position(), at);
    EXPECT_NEAR(size(), startZoom, near);
}

TEST_F(CameraGesturesTest, SwitchingOffMidDragEndsTheGesture) {
    PointerInput::PointerDown(0, centre);
    PointerInput::PointerMove(0, {400, 360});
    ASSERT_TRUE(input->dragMode().Value());
    hotelCamera->SetInteractive(false);
    EXPECT_FALSE(input->dragMode().Value()) << "else the spring would wait for a release it never hears";
    PointerInput::PointerMove(0, {300, 360});
    PointerInput::PointerUp(0, {300, 360});
    Seconds(2);
    EXPECT_NEAR(position().x, 3.5f, near) << "sprung back into the padded frame";
}
