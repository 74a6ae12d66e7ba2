// Tiled images and the direction of a radial fill.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITemplates.h"

using namespace Platform;

namespace {

class UiImageTest : public UiTest {
protected:
    // A world-space canvas at the origin, so quads come out in the image's local units;
    // the image's rectangle starts at (0, 0).
    Image& MakeImage(Vector2 size) {
        GameObject& root = MakeCanvas("World");
        root.GetComponent<Canvas>()->renderMode = CanvasRenderMode::worldSpace;
        RectOf(root).SetSizeDelta({2000, 2000});
        RectOf(root).SetLocalScale({1, 1, 1});
        RectOf(root).SetLocalPosition({0, 0, 0});
        auto& rect = Child(root, "Tiles", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* image = rect.gameObject().AddComponent<Image>();
        image->SetOwnSprite(std::make_shared<Sprite>(Sprite{"tile", &picture, {0, 0, 64, 32}, {0.5f, 0.5f}}));
        image->type = ImageType::tiled;
        return *image;
    }
    static std::vector<DrawItem> Quads(const Image& image) {
        std::vector<DrawItem> out;
        image.CollectDraws(out);
        return out;
    }
    static Rect Area(const DrawItem& item) {
        return {item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                item.corners[2].y - item.corners[0].y};
    }

    Texture picture{64, 32};
};

TEST_F(UiImageTest, TilesRepeatFromTheLowerLeftAndTheLastOnesAreCut) {
    Image& image = MakeImage({150, 70});
    auto quads = Quads(image);
    // 64 x 32 tiles: three across (the last 22 wide), three up (the last 6 high).
    ASSERT_EQ(quads.size(), 9u);
    ExpectRect(Area(quads[0]), {0, 0, 64, 32});
    ExpectRect(*quads[0].uv, {0, 0, 1, 1});
    ExpectRect(Area(quads[2]), {128, 0, 22, 32});
    ExpectRect(*quads[2].uv, {0, 0, 22.0f / 64, 1}, "the cut tile shows the left of the picture");
    ExpectRect(Area(quads[8]), {128, 64, 22, 6});
    ExpectRect(*quads[8].uv, {0, 0, 22.0f / 64, 6.0f / 32});

    // Exactly two tiles' width makes no sliver of a third.
    image.rectTransform().SetSizeDelta({128, 32});
    EXPECT_EQ(Quads(image).size(), 2u);
    // Twice as many sprite pixels per unit halve the tiles.
    image.pixelsPerUnitMultiplier = 2;
    EXPECT_EQ(Quads(image).size(), 8u);
}

TEST_F(UiImageTest, BordersStayAtTheirSizeAndTheStripsAndMiddleRepeat) {
    Image& image = MakeImage({100, 50});
    image.border = {8, 8, 8, 8};
    auto quads = Quads(image);
    // The middle tile is 48 x 16; inside the borders 84 x 34: 2 across, 3 up. Corners 4,
    // bottom and top strips 2 each, left and right strips 3 each, middle 6.
    ASSERT_EQ(quads.size(), 20u);
    ExpectRect(Area(quads.front()), {0, 0, 8, 8});
    ExpectRect(*quads.front().uv, {0, 0, 8.0f / 64, 8.0f / 32});
    ExpectRect(Area(quads.back()), {92, 42, 8, 8});
    ExpectRect(*quads.back().uv, {56.0f / 64, 24.0f / 32, 8.0f / 64, 8.0f / 32});
    // Bottom strip: one whole tile of the middle column, then the cut one (36 wide).
    ExpectRect(Area(quads[1]), {8, 0, 48, 8});
    ExpectRect(Area(quads[2]), {56, 0, 36, 8});
    ExpectRect(*quads[2].uv, {8.0f / 64, 0, 36.0f / 64, 8.0f / 32});
    double covered = 0;
    for (auto& q : quads) covered += double(Area(q).width) * Area(q).height;
    EXPECT_NEAR(covered, 100 * 50, 0.1f);
}

TEST_F(UiImageTest, TinyTilesOverAHugeRectangleGrowToTheTileLimit) {
    Image& image = MakeImage({1000, 1000});
    image.SetOwnSprite(std::make_shared<Sprite>(Sprite{"dot", &picture, {0, 0, 2, 2}, {0.5f, 0.5f}}));
    auto quads = Quads(image);
    EXPECT_LE(quads.size(), std::size_t(Image::maxTiles));
    EXPECT_GT(quads.size(), std::size_t(Image::maxTiles) / 2);
    double covered = 0;
    for (auto& q : quads) covered += double(Area(q).width) * Area(q).height;
    EXPECT_NEAR(covered, 1000.0f * 1000.0f, 1.0f);
}

TEST_F(UiImageTest, ATextureRectangleStretchesItsTilesOverTheRectangleShiftsThemAndMirrors) {
    Image& image = MakeImage({100, 24});
    // Two tiles across, a quarter of a tile shifted: the cut end of one tile, a whole
    // one, the start of the next; one tile up, stretched to the height.
    image.textureRect = Rect{0.25f, 0, 2, 1};
    auto quads = Quads(image);
    ASSERT_EQ(quads.size(), 3u);
    ExpectRect(Area(quads[0]), {0, 0, 37.5f, 24});
    ExpectRect(*quads[0].uv, {0.25f, 0, 0.75f, 1});
    ExpectRect(Area(quads[1]), {37.5f, 0, 50, 24});
    ExpectRect(*quads[1].uv, {0, 0, 1, 1});
    ExpectRect(Area(quads[2]), {87.5f, 0, 12.5f, 24});
    ExpectRect(*quads[2].uv, {0, 0, 0.25f, 1});

    // A negative width mirrors: the first corner is on the right, and the shift runs
    // the other way along the rectangle.
    image.textureRect = Rect{0.25f, 0, -2, 1};
    quads = Quads(image);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, 100);
    EXPECT_FLOAT_EQ(quads[0].corners[1].x, 62.5f);
    ExpectRect(*quads[0].uv, {0.25f, 0, 0.75f, 1});
    EXPECT_FLOAT_EQ(quads[2].corners[0].x, 12.5f);
    EXPECT_FLOAT_EQ(quads[2].corners[1].x, 0);
    ExpectRect(*quads[2].uv, {0, 0, 0.25f, 1}, "the start of a tile at the left edge, mirrored");
    double covered = 0;
    for (auto& q : quads) covered += std::fabs(double(q.corners[1].x - q.corners[0].x)) * 24;
    EXPECT_NEAR(covered, 100 * 24, 0.01);

    // No tiles across draw nothing.
    image.textureRect = Rect{0, 0, 0, 1};
    EXPECT_TRUE(Quads(image).empty());
}

TEST_F(UiImageTest, RadialFillRunsEitherWayAndTemplatesSayWhich) {
    Image& image = MakeImage({64, 64});
    image.type = ImageType::filled;
    image.fillMethod = FillMethod::radial360;
    image.fillAmount = 0.3f;
    auto quads = Quads(image);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_NE(quads[0].material, nullptr);
    EXPECT_EQ(quads[0].material->shader().name, "Hotel/RadialTimer");
    EXPECT_FLOAT_EQ(quads[0].material->GetFloat("_Progress"), 0.3f);
    EXPECT_FLOAT_EQ(quads[0].material->GetFloat("_Anticlockwise", -1), 0);
    image.fillClockwise = false;
    EXPECT_FLOAT_EQ(Quads(image)[0].material->GetFloat("_Anticlockwise"), 1);

    auto file = SceneFile::Parse(R"({"objects": [{"name": "Ring", "rect": {}, "components": [
        {"type": "Image", "imageType": "filled", "fillMethod": "radial360", "fillClockwise": false},
        {"type": "Image", "imageType": "tiled"}]}]})",
                                 "Ring.json");
    GameObject& ring = UITemplates::Instantiate(file, nullptr);
    auto images = ring.GetComponents<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_FALSE(images[0]->fillClockwise);
    EXPECT_EQ(images[1]->type, ImageType::tiled);
    EXPECT_TRUE(images[1]->fillClockwise);
}

}  // namespace
