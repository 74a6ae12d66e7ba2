// Every hotel scene's drawn backdrop (its floors, walls and decoration, written by
// content/tools/make_hotel_backdrops.py): the first child of the hotel object, every
// picture in the sprite sheet, drawn below everything else the scene draws, and its
// ground under every view the hotel's camera can show.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "HotelSceneFixture.h"
#include "platform/camera/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/ScenePath.h"
#include "platform/time/FrameLoop.h"
#include "scene/camera/HotelCamera.h"

namespace {

class HotelBackdropTest : public HotelSceneTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }
};

bool Under(const Platform::Transform& node, const Platform::Transform& ancestor) {
    for (const Platform::Transform* t = &node; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace

TEST_P(HotelBackdropTest, DrawsItsPicturesBelowTheSceneAndUnderEveryCameraView) {
    Platform::Screen::SetSize(1280, 720);
    auto& hotel = LoadHotel(GetParam());
    const Platform::Transform& root = hotel.transform();
    ASSERT_GT(root.childCount(), 0);
    const Platform::Transform& backdrop = *root.GetChild(0);
    ASSERT_EQ(backdrop.gameObject().name(), "Backdrop");

    const auto& sheet = Platform::SpriteSheet::Main();
    int highestBackdropLayer = INT_MIN, lowestOtherLayer = INT_MAX, pictures = 0;
    for (Platform::GameObject* top : built)
        for (const Platform::Renderer* renderer : top->GetComponentsInChildren<Platform::Renderer>(true)) {
            if (!Under(renderer->transform(), backdrop)) {
                lowestOtherLayer = std::min(lowestOtherLayer, renderer->sortingLayer);
                continue;
            }
            highestBackdropLayer = std::max(highestBackdropLayer, renderer->sortingLayer);
            if (const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(renderer)) {
                ++pictures;
                EXPECT_TRUE(sheet.Has(sprite->sprite))
                    << Platform::ScenePath(sprite->gameObject()) << " shows \"" << sprite->sprite
                    << "\", which the sprite sheet lacks";
            }
        }
    EXPECT_GT(pictures, 100);
    EXPECT_LT(highestBackdropLayer, 0) << "the backdrop would cover the figures";
    EXPECT_LT(highestBackdropLayer, lowestOtherLayer) << "the backdrop would cover the scene's own pictures";

    // The ground lies under all the camera can look at, so no view shows the void.
    ASSERT_TRUE(hotel.cam);
    const Platform::Transform* ground = backdrop.Find("Outside/Ground");
    ASSERT_NE(ground, nullptr);
    const auto covered = ground->gameObject().GetComponent<Platform::SpriteRenderer>()->bounds();
    const Platform::Rect reach = hotel.cam->exteriorBounds();
    EXPECT_LE(covered.min().x, reach.xMin());
    EXPECT_LE(covered.min().y, reach.yMin());
    EXPECT_GE(covered.max().x, reach.xMax());
    EXPECT_GE(covered.max().y, reach.yMax());
}

INSTANTIATE_TEST_SUITE_P(EveryHotel, HotelBackdropTest, ::testing::Range(1, 9));
