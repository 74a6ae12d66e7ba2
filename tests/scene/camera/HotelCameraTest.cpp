/*
 * Checks how the hotel camera frames the hotel, switches between game and view mode, springs back
 * into its padded limits and fades its layers. The tests prepare the fixture's rectangles and
 * layers first and then call MakeCamera, which awakes the camera with them. Springs, animated
 * switches and fades move on only as frames are pumped, so a test sets a state, runs some time and
 * compares with numbers worked out from the 1280 x 720 screen. Tests that loop over modes rebuild
 * the whole scene between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CameraFixture.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"
#include "platform/async/Task.h"
#include "platform/render/SpriteRenderer.h"

using Platform::Rect;
using Platform::Vector2;
using World::Core::HotelCamera;

namespace {

constexpr float near = 1e-3f;

}  // namespace

TEST_F(HotelCameraTest, BoundsAndThresholdsComeFromTheRectanglesAndTheScreen) {
    auto& cam = MakeCamera();
    EXPECT_EQ(cam.exteriorBounds(), (Rect{-16, -10, 32, 20}));
    EXPECT_EQ(cam.interiorBounds(), (Rect{-8, -3, 16, 6}));
    EXPECT_EQ(cam.exteriorUserBounds(), (Rect{-15, -9, 30, 18}));
    EXPECT_NEAR(cam.gameOrtho(), 4.5f, near);
    // The exterior's width decides: 32 / 2 / (16/9) = 9, less than the 10 its height would allow.
    EXPECT_NEAR(cam.maxOrtho(), 9, near);
    EXPECT_NEAR(cam.showFrontOrtho(), 4.8f, near);
    // Three tenths of the way from the front threshold to the largest zoom: 4.8 + 0.3 x (9 - 4.8)
    // = 6.06.
    EXPECT_NEAR(cam.showTransparentOrtho(), 4.8f + 4.2f * 0.3f, near);
    EXPECT_NEAR(cam.userOrtho().first, 4.5f, near);
    EXPECT_NEAR(cam.userOrtho().second, 8.5f, near);
    EXPECT_NEAR(input->doubleClickTargetOrtho, 4.8f, near);
    EXPECT_FALSE(input->interactive());  // until a mode is chosen
}

// The centre may go only as far as the view still fits in the bounds. In the wide bounds at zoom
// 4.5 x stays within 16 - 8 = 8, so 7 + 5 = 12 becomes 8, and y within 10 - 4.5 = 5.5, so -4 - 3 =
// -7 becomes -5.5. At zoom 9 x has no room left and y has 1 unit, so 2 + 1 = 3 becomes 1. Where
// the view is larger than the bounds, their centre is taken.
TEST_F(HotelCameraTest, ClampedPositionTable) {
    auto& cam = MakeCamera();
    const Rect wide{-16, -10, 32, 20};
    const Rect narrow{-4, -2, 8, 4};  // narrower and lower than any view here
    struct Case {
        const char* what;
        Vector2 from;
        float zoom;
        Vector2 delta;
        Rect bounds;
        Vector2 expected;
    };
    // Half width at zoom 4.5 is 8, at zoom 9 it is 16.
    const std::vector<Case> cases = {
        {"a move inside", {0, 0}, 4.5f, {1, -2}, wide, {1, -2}},
        {"stopped at the right edge", {7, 0}, 4.5f, {5, 0}, wide, {8, 0}},
        {"stopped at the bottom edge", {0, -4}, 4.5f, {0, -3}, wide, {0, -5.5f}},
        {"the widest zoom leaves one column", {3, 2}, 9, {1, 1}, wide, {0, 1}},
        {"narrow bounds keep their centre", {5, 5}, 4.5f, {1, 1}, narrow, {0, 0}},
    };
    for (const auto& c : cases) {
        // Placed anew for each case, so no case depends on the one before.
        PlaceCamera(c.from, c.zoom);
        const auto at = cam.ClampedPos(c.bounds, c.zoom, c.delta);
        EXPECT_NEAR(at.x, c.expected.x, near) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, near) << c.what;
    }
}

TEST_F(HotelCameraTest, ModePositions) {
    // The view zoom runs linearly between the two ends: 0.5 gives (4.5 + 8.4375) / 2 = 6.46875.
    // Game mode ignores the value, as the last case shows with 1.
    struct Case {
        float viewZoomValue;
        bool gameMode;
        float expectedZoom;
    };
    // View mode from the game zoom (0) to the largest padded zoom (1: 30 / 2 / (16/9)),
    // which the zoom spring holds within the padded range.
    for (const Case c : {Case{0, false, 4.5f}, Case{1, false, 8.4375f}, Case{0.5f, false, 6.46875f},
                         Case{1, true, 4.5f}}) {
        auto& cam = MakeCamera(c.viewZoomValue);
        cam.SetGameMode(c.gameMode);
        EXPECT_NEAR(size(), c.expectedZoom, near) << c.viewZoomValue << " " << c.gameMode;
        EXPECT_NEAR(position().x, 0, near);
        EXPECT_NEAR(position().y, 0, near);
        EXPECT_EQ(input->interactive(), !c.gameMode);
        Frames(5);  // nothing to spring back from
        EXPECT_NEAR(size(), c.expectedZoom, near);
        // The reset destroys the fixture's rectangles and layers along with the camera, so SetUp
        // has to make them again before the next MakeCamera.
        Platform::FrameLoop::Reset();
        SetUp();
    }
}

TEST_F(HotelCameraTest, GameModeKeepsTheViewInsideTheExteriorVertically) {
    // The interior high up in the exterior: the game view is lowered to stay inside the
    // exterior, and the switch then pulls it into the padded frame.
    interior->SetAnchoredPosition({0, 8});
    auto& cam = MakeCamera();
    // Centred on the interior at y 8, a view of half height 4.5 would reach 12.5, past the
    // exterior's top at 10, so it is lowered to 5.5. The padded frame ends at 9, which brings it
    // down to 4.5 after the switch.
    EXPECT_NEAR(cam.GameModePos().pos.y, 10 - 4.5f, near);
    cam.SetGameMode(true);
    EXPECT_NEAR(size(), 4.5f, near);
    EXPECT_NEAR(position().y, 9 - 4.5f, near);
}

TEST_F(HotelCameraTest, DraggingPastThePaddingSpringsBackOnRelease) {
    auto& cam = MakeCamera(0);
    cam.SetGameMode(false);  // zoom 4.5: half width 8, the padded frame allows x in -7..7
    // A drag to the unpadded edge (x 8).
    Platform::PointerInput::PointerDown(0, {640, 360});
    // At zoom 4.5 a pixel is 9 / 720 = 0.0125 units. This move and the next add up to 640 px or 8
    // units, just the distance to the unpadded limit of 16 - 8.
    Platform::PointerInput::PointerMove(0, {600, 360});
    Platform::PointerInput::PointerMove(0, {0, 360});  // 640 px at 0.0125 units each
    EXPECT_TRUE(input->dragMode().Value());
    EXPECT_NEAR(position().x, 8, near);
    Frames(10);  // no spring while dragging
    EXPECT_NEAR(position().x, 8, near);
    Frames(1);
    Platform::PointerInput::PointerUp(0, {0, 360});  // a frame after the last move: a slide
    EXPECT_NE(input->slideEffect(), Vector2{});
    Frames(1);
    EXPECT_EQ(input->slideEffect(), Vector2{}) << "the spring stops the slide";
    Seconds(3);
    // The padded frame ends at x 15, and 15 less the half width of 8 is 7.
    EXPECT_NEAR(position().x, 7, near);
    EXPECT_NEAR(position().y, 0, near);
}

TEST_F(HotelCameraTest, ZoomBeyondThePaddedRangeSpringsBack) {
    auto& cam = MakeCamera(0);
    cam.SetGameMode(false);
    // Wheel in far: limited to minOrtho 4, then back to 4.5.
    for (int i = 0; i < 10; ++i) Platform::PointerInput::Scroll({640, 360}, {0, 1});
    // A wheel step is half a unit of zoom, so ten steps would go from 4.5 down to -0.5 without the
    // limit. No frame runs between the steps, so the spring cannot pull back before this check.
    EXPECT_NEAR(size(), 4, near);
    Seconds(3);
    EXPECT_NEAR(size(), 4.5f, near);
    // Wheel out far: limited to maxOrtho 9, then back to 8.5.
    for (int i = 0; i < 20; ++i) Platform::PointerInput::Scroll({640, 360}, {0, -1});
    // Twenty steps would reach 4.5 + 10 = 14.5; the limit holds at 9.
    EXPECT_NEAR(size(), 9, near);
    Seconds(3);
    EXPECT_NEAR(size(), 8.5f, near);
}

TEST_F(HotelCameraTest, AnimatedSwitchGatesInputAndEndsInTheMode) {
    using ::Core::Utils::Engine::InteractContext;
    using ::Core::Utils::Engine::Interacts;
    // seconds is the length of the switch: 0.5 s for the plain one, 2.5 s for the cinematic one.
    struct Case {
        bool cinematic;
        float seconds;
    };
    for (const Case c : {Case{false, 0.5f}, Case{true, 2.5f}}) {
        auto& cam = MakeCamera(1);
        cam.SetGameMode(false);
        auto task = cam.SetGameModeAnim(true, c.cinematic);
        // The camera's own input goes off in the call itself, before a frame has run.
        EXPECT_FALSE(input->interactive());
        Frames(2);
        EXPECT_FALSE(Interacts::IsEnabled(InteractContext::cameraGameModeAnim));
        EXPECT_GT(size(), 4.5f);
        // With the two frames above this comes to about 0.43 s of 0.5 s, so the task must still be
        // pending. The next 0.2 s carry it past the end, and the same margins hold for the
        // cinematic switch.
        Seconds(c.seconds - 0.1f);
        EXPECT_FALSE(task.IsCompletedSuccessfully()) << c.cinematic;
        Seconds(0.2f);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.cinematic;
        EXPECT_TRUE(Interacts::IsEnabled(InteractContext::cameraGameModeAnim));
        EXPECT_NEAR(size(), 4.5f, near);
        EXPECT_NEAR(position().x, 0, near);

        // Back to view mode: the input comes on at the end.
        auto back = cam.SetGameModeAnim(false, false);
        Seconds(0.3f);
        // 0.3 s into a switch of 0.5 s: the input waits for the end and does not come on at the
        // start.
        EXPECT_FALSE(input->interactive());
        Seconds(0.3f);
        EXPECT_TRUE(back.IsCompletedSuccessfully());
        EXPECT_TRUE(input->interactive());
        EXPECT_NEAR(size(), 8.4375f, near);
        Platform::FrameLoop::Reset();
        SetUp();
    }
}

TEST_F(HotelCameraTest, DestroyedMidSwitchLeavesTheInputGateOpen) {
    using ::Core::Utils::Engine::InteractContext;
    using ::Core::Utils::Engine::Interacts;
    auto& cam = MakeCamera();
    auto task = cam.SetGameModeAnim(true, false);
    Frames(2);
    ASSERT_FALSE(Interacts::IsEnabled(InteractContext::cameraGameModeAnim));
    // The gate in Interacts is shared and outlives the camera. A switch cut off halfway has to
    // give it back, or cameraGameModeAnim would stay disabled with nobody left to enable it.
    Platform::GameObject::Destroy(&cam.gameObject());
    Frames(2);
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::cameraGameModeAnim));
}

TEST_F(HotelCameraTest, ResetGameModeLeavesTheCameraWhereItIs) {
    auto& cam = MakeCamera();
    EXPECT_THROW(
        {
            try {
                // Called before game mode was ever set, which is an error. The inner catch checks
                // the message and throws on, so that EXPECT_THROW still sees the type.
                cam.ResetGameMode();
            } catch (const ::Core::Utils::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "GameMode is false");
                throw;
            }
        },
        ::Core::Utils::InvalidOperationError);
    cam.SetGameMode(true);
    cam.ResetGameMode();
    EXPECT_FALSE(cam.gameMode());
    EXPECT_TRUE(input->interactive());
    // SetGameMode(false) would have gone to the view zoom of 8.4375; the reset only changes the
    // mode and the input and keeps the game zoom.
    EXPECT_NEAR(size(), 4.5f, near);
}

TEST_F(HotelCameraTest, TurningTheScreenRecomputesAndReappliesTheMode) {
    auto& cam = MakeCamera();
    cam.SetGameMode(true);
    Platform::Screen::SetSize(720, 1280);  // portrait: the interior's width decides
    // The camera notices the new size while a frame runs, so one is needed before its values are
    // compared.
    Frames(1);
    EXPECT_EQ(cam.screen(), (std::pair{720, 1280}));
    const float aspect = 720.0f / 1280.0f;
    // The aspect is now 0.5625, so fitting the interior's half width of 8 takes a zoom of about
    // 14.2. The game zoom is not held to maxOrtho, which is 20 / 2 = 10 here.
    EXPECT_NEAR(cam.gameOrtho(), 8 / aspect, 1e-2f);
    EXPECT_NEAR(cam.maxOrtho(), 10, near);  // the exterior's height now decides
    EXPECT_NEAR(position().x, 0, near);
}

TEST_F(HotelCameraTest, LayersFadeWithTheZoom) {
    // Both sprites are hung under their layers before MakeCamera, since the layers' sprites are
    // collected when the camera awakes. The alpha of 0.2 is there to show that creation overwrites
    // it.
    auto* sprite = Platform::GameObject::Create("Facade", &front->transform())->AddComponent<Platform::SpriteRenderer>();
    sprite->color = {1, 1, 1, 0.2f};
    auto* hidden = Platform::GameObject::Create("Hidden", &transparent->transform());
    hidden->SetActive(false);
    auto* glass = hidden->AddComponent<Platform::SpriteRenderer>();
    auto& cam = MakeCamera(0);
    EXPECT_EQ(sprite->color.a, 1) << "the layer is made opaque at creation";
    ASSERT_EQ(cam.transparentFading().sprites().size(), 1u) << "inactive sprites are collected too";

    cam.SetGameMode(true);  // zoom 4.5: below both thresholds
    Seconds(1.1f);
    EXPECT_FALSE(cam.frontFading().show());
    EXPECT_NEAR(sprite->color.a, 0, near);
    EXPECT_NEAR(glass->color.a, 0, near);

    cam.SetGameMode(false);
    // With a view zoom value of 0 view mode would stay at 4.5, below both thresholds, so the zoom
    // is set by hand. 5 lies above 4.8 and below 6.06, which shows the front layer only, and
    // inside the padded range of 4.5 to 8.5.
    camera->orthographicSize = 5;  // between the thresholds; the spring leaves it there
    Seconds(0.5f);
    EXPECT_TRUE(cam.frontFading().show());
    EXPECT_GT(sprite->color.a, 0.2f);
    // Halfway through a fade of about 1 s the alpha must be strictly between the ends; a jump
    // would fail one of these two bounds.
    EXPECT_LT(sprite->color.a, 0.9f);
    Seconds(0.6f);
    EXPECT_NEAR(sprite->color.a, 1, near);
    EXPECT_NEAR(glass->color.a, 0, near);
}

TEST_F(HotelCameraTest, ALayerWithoutSpritesOrParticlesNeverFades) {
    HotelCamera::FadingObjects empty(nullptr);
    empty.SetShown(false);
    EXPECT_TRUE(empty.sprites().empty());
    EXPECT_FALSE(empty.show());
    HotelCamera::FadingObjects layer(front);  // no sprites, no particle systems
    layer.SetShown(false);
    // Unlike the layer made from null, which takes the new state, a layer whose object has nothing
    // to fade stays shown.
    EXPECT_TRUE(layer.show());
}

TEST_F(HotelCameraTest, ACameraObjectWithoutTheEngineCameraFails) {
    Platform::LogCapture log;
    auto* object = Platform::GameObject::Create("Broken");
    object->SetActive(false);
    auto* cam = object->AddComponent<World::Core::HotelCamera>();
    // The object was inactive while the component was added, so the camera awakes here. The
    // failure is logged and does not come out of SetActive; only asking for cam() afterwards
    // throws.
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("camera is null"));
    EXPECT_THROW(cam->cam(), std::exception);
}
