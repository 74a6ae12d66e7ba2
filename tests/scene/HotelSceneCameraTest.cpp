// Every hotel scene's camera, at 1280 x 720: game mode shows the whole walkable floor
// and stands still there, and view mode starts inside its padded limits.

#include <gtest/gtest.h>

#include <algorithm>

#include "HotelSceneFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/camera/HotelCamera.h"

namespace {

class HotelSceneCameraTest : public HotelSceneTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }
};

Platform::Rect FloorBox(const Platform::WalkableArea& area) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& polygon : area.polygons)
        for (auto p : polygon) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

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
    const auto floor = FloorBox(*Platform::SceneFile::Load(HotelFile(GetParam())).walkableArea);

    cam.SetGameMode(true);
    const auto view = cam.cam().ViewRect();
    EXPECT_TRUE(Inside(floor, view)) << "the floor reaches outside the game view";
    EXPECT_TRUE(Inside(cam.interiorBounds(), cam.exteriorUserBounds()));
    Platform::HeadlessPump().Advance(1);
    EXPECT_EQ(cam.cam().ViewRect(), view) << "the spring moved the game view";

    cam.SetGameMode(false);
    const float zoom = cam.cam().orthographicSize;
    EXPECT_GT(zoom, cam.gameOrtho());
    EXPECT_GE(zoom, cam.userOrtho().first);
    EXPECT_LE(zoom, cam.userOrtho().second);
    EXPECT_TRUE(Inside(floor, cam.cam().ViewRect()));
}

INSTANTIATE_TEST_SUITE_P(EveryHotel, HotelSceneCameraTest, ::testing::Range(1, 9));
