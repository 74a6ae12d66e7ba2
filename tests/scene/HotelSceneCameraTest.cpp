// Every hotel scene's camera, at 1280 x 720: game mode shows the whole walkable floor
// and stands still there, view mode starts inside its padded limits, and the scenery
// nearest the viewer fades away as the view closes in on the play.

#include <gtest/gtest.h>

#include <algorithm>

#include "HotelSceneFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/camera/HotelCamera.h"

namespace {

class HotelSceneCameraTest : public HotelSceneTest, public ::testing::WithParamInterface<int> {
protected:
    // Objects are destroyed before the shared frame loop is reset, so that no test inherits the
    // pumped time of another.
    void TearDown() override {
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }
};

// The smallest upright box around all polygons. The limits start reversed, so the first point sets
// all four: (0, 0), (4, 0), (4, 3) give a box at (0, 0) of size 4 x 3. Without any point the size
// comes out negative.
Platform::Rect FloorBox(const Platform::WalkableArea& area) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& polygon : area.polygons)
        for (auto p : polygon) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Shared edges count as inside, so a rectangle is inside itself.
bool Inside(Platform::Rect inner, Platform::Rect outer) {
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

}  // namespace

TEST_P(HotelSceneCameraTest, GameModeShowsTheWholeFloorAndStaysThere) {
    Platform::Screen::SetSize(1280, 720);
    auto& hotel = LoadHotel(GetParam());
    ASSERT_TRUE(hotel.cam);
    auto& cam = *hotel.cam;
    // The floor is read from the scene file again, since LoadHotel returns only the hotel.
    const auto floor = FloorBox(*Platform::SceneFile::Load(HotelFile(GetParam())).walkableArea);

    cam.SetGameMode(true);
    // A copy, which the view is compared with exactly after time has passed.
    const auto view = cam.cam().ViewRect();
    EXPECT_TRUE(Inside(floor, view)) << "the floor reaches outside the game view";
    EXPECT_TRUE(Inside(cam.interiorBounds(), cam.exteriorUserBounds()));
    Platform::HeadlessPump().Advance(1);
    EXPECT_EQ(cam.cam().ViewRect(), view) << "the spring moved the game view";

    cam.SetGameMode(false);
    const float zoom = cam.cam().orthographicSize;
    // Orthographic size is half the height of the view, so a larger value shows more. View mode
    // must start wider than game mode, yet within the range the user may zoom in.
    EXPECT_GT(zoom, cam.gameOrtho());
    EXPECT_GE(zoom, cam.userOrtho().first);
    EXPECT_LE(zoom, cam.userOrtho().second);
    EXPECT_TRUE(Inside(floor, cam.cam().ViewRect()));
}

TEST_P(HotelSceneCameraTest, TheFadingLayersAreGoneAtTheGameZoomAndShownAtTheWidest) {
    Platform::Screen::SetSize(1280, 720);
    auto& hotel = LoadHotel(GetParam());
    auto& cam = *hotel.cam;
    // References, so the later checks see the layers as they are at that time.
    const auto& front = cam.frontFading();
    const auto& transparent = cam.transparentFading();
    // These minimums also keep the test honest: with an empty layer the loops below would check
    // nothing.
    ASSERT_GE(front.sprites().size(), 10u);
    ASSERT_GE(transparent.sprites().size(), 4u);
    for (const auto* layer : {&front, &transparent})
        for (const auto& sprite : layer->sprites()) EXPECT_GT(sprite->sortingLayer, 0) << "drawn under the figures";
    Platform::HeadlessPump pump(0.05f);
    // Gives the lowest and highest alpha of a layer, for instance 0.2 and 0.7 for sprites at 0.2,
    // 0.5 and 0.7. A result of 0 and 0 therefore means that no sprite is visible at all. An empty
    // layer would give 1 and 0.
    auto alphas = [](const World::Core::HotelCamera::FadingObjects& layer) {
        float lo = 1, hi = 0;
        for (const auto& sprite : layer.sprites()) lo = std::min(lo, sprite->color.a), hi = std::max(hi, sprite->color.a);
        return std::pair{lo, hi};
    };

    // Where the hotel view starts, the front layer is there to be seen.
    cam.SetGameMode(false);
    // The fade takes time, so each change of mode is followed by a wait before the layers are
    // judged.
    pump.Advance(1.5f);
    EXPECT_TRUE(front.show());
    const Platform::Rect view = cam.cam().ViewRect();
    // Partial overlap is enough here, but a sprite that merely touches the edge of the view does
    // not count.
    const bool seen = std::any_of(front.sprites().begin(), front.sprites().end(), [&](const auto& sprite) {
        const Platform::Bounds b = sprite->bounds();
        return b.max().x > view.xMin() && b.min().x < view.xMax() && b.max().y > view.yMin() && b.min().y < view.yMax();
    });
    EXPECT_TRUE(seen) << "no front scenery inside the view mode's view";

    cam.SetGameMode(true);
    pump.Advance(1.5f);
    EXPECT_EQ(alphas(front), (std::pair{0.0f, 0.0f}));
    EXPECT_EQ(alphas(transparent), (std::pair{0.0f, 0.0f}));

    cam.SetGameMode(false);
    cam.cam().orthographicSize = cam.maxOrtho();  // the widest pinch; the spring is slower than the fade
    // One frame at the widest zoom, then a further second for the fade to run.
    pump.Advance(0.05f);
    pump.Advance(1.0f);
    EXPECT_TRUE(front.show() && transparent.show());
    // The lowest alpha speaks for the whole layer: the front must be fully opaque, while the
    // transparent layer may still be slightly short of it.
    EXPECT_EQ(alphas(front).first, 1.0f);
    EXPECT_GT(alphas(transparent).first, 0.9f);
}

// Runs for hotels 1 to 8; the upper bound is left out.
INSTANTIATE_TEST_SUITE_P(EveryHotel, HotelSceneCameraTest, ::testing::Range(1, 9));
