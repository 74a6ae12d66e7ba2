// Pictures of several scene sprites rebuilt as interface images, and pictures loaded
// by asset key into images.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/engine/MultiSpriteUtils.h"
#include "foundation/engine/RemoteImageBuddy.h"
#include "platform/assets/Assets.h"
#include "platform/async/UnobservedErrors.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/Image.h"
#include "platform/window/ImageFile.h"

using namespace Core::Utils::Engine;
using namespace Platform;

namespace {

// Gives each test a fresh frame loop, a texture for its sprites to point at and a pump that
// advances frames. The texture is a member, so it outlives TearDown and is still there while the
// frame loop is reset.
class SpritePicturesTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override {
        FrameLoop::Reset();
        // A reporter set by a derived fixture captures that fixture, so it must be gone before the
        // object is destroyed.
        SetUnobservedErrorReporter(nullptr);
    }
    // A sprite of `w` x `h` pixels, 100 to the unit, placed by its centre.
    std::shared_ptr<const Sprite> SpriteOf(float w, float h) {
        // The sprite stores the address of the fixture's texture and must not be used after the
        // fixture is gone. The pivot of one half puts the centre of the picture at the object's
        // position.
        return std::make_shared<Sprite>(Sprite{"part", &texture, {0, 0, w, h}, {0.5f, 0.5f}, 100});
    }
    SpriteRenderer& Part(const char* name, GameObject* parent, Vector3 position, float w, float h) {
        GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        // The position is in world space and is set after parenting, so a part under a moved
        // parent still ends up exactly where the test says.
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetOwnSprite(SpriteOf(w, h));
        return *renderer;
    }
    Texture texture{256, 256};
    HeadlessPump pump{0.1f};
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SpritePicturesTest, BoundsAndCentreOfAPictureOfSprites) {
    GameObject* reward = GameObject::Create("Reward");
    EXPECT_EQ(MultiSpriteUtils::CalcBounds(*reward), Bounds{});  // no sprites: empty, at the origin
    reward->transform().SetPosition({10, 10, 0});
    Part("Chest", reward, {10, 10, 0}, 100, 60);  // 1 x 0.6 around (10, 10)
    Part("Lid", reward, {11, 11, 0}, 40, 40);     // reaches 11.2
    // At 50 this part would stretch the box far beyond the others; inactive, it must not count.
    Part("Hidden", reward, {50, 50, 0}, 10, 10).gameObject().SetActive(false);
    const Bounds box = MultiSpriteUtils::CalcBounds(*reward);
    // The chest sets the low corner, 10 - 0.5 and 10 - 0.3, and the lid the high one, 11 + 0.2 on
    // both axes.
    ExpectNear(box.min(), {9.5f, 9.7f, 0});
    ExpectNear(box.max(), {11.2f, 11.2f, 0});

    // Three sources in rising priority: with nothing given the centre comes from the sprites'
    // bounds, bounds passed in replace those, and a child named Center overrides both.
    ExpectNear(MultiSpriteUtils::GetCenter(reward->transform()), box.center);
    ExpectNear(MultiSpriteUtils::GetCenter(reward->transform(), Bounds{{3, 4, 0}, {}}), {3, 4, 0});
    GameObject::Create("Center", &reward->transform())->transform().SetPosition({10, 12, 0});
    ExpectNear(MultiSpriteUtils::GetCenter(reward->transform(), Bounds{{3, 4, 0}, {}}), {10, 12, 0});
}

TEST_F(SpritePicturesTest, SpritesBecomeImagesInPixelsAroundTheCentreFarthestFirst) {
    GameObject* reward = GameObject::Create("Reward");
    GameObject::Create("Center", &reward->transform())->transform().SetPosition({1, 2, 0});
    // Created before Back but nearer, at z -1 against 3, so the order of the images below cannot
    // come from the order of creation.
    SpriteRenderer& front = Part("Front", reward, {1.5f, 2, -1}, 40, 20);
    front.transform().SetLocalRotationZ(30);
    front.transform().SetLocalScale({2, 2, 1});
    Part("Back", reward, {0, 0, 3}, 64, 64);
    GameObject* target = GameObject::Create("Tooltip", nullptr, TransformKind::rect);

    MultiSpriteUtils::MakeImagesFromSprites(*reward, *target, true);
    ASSERT_EQ(target->transform().childCount(), 2);
    // The casts are unchecked and rely on the made children having a RectTransform, as their
    // target does.
    auto& back = static_cast<RectTransform&>(*target->transform().GetChild(0));
    auto& made = static_cast<RectTransform&>(*target->transform().GetChild(1));
    EXPECT_EQ(back.gameObject().name(), "Back");  // the farthest behind
    EXPECT_EQ(made.gameObject().name(), "Front");
    // Offset from the centre times 100 pixels per unit: 1.5 - 1 = 0.5 gives 50. Back, at (0, 0),
    // gives -100 and -200. Depth decides the order alone, and z comes out as 0.
    ExpectNear(made.localPosition(), {50, 0, 0});
    ExpectNear(back.localPosition(), {-100, -200, 0});
    // The scale of 2 is carried over as a scale below, so it must not be multiplied into the size
    // as well.
    EXPECT_EQ(made.size(), (Vector2{40, 20}));  // the sprite's own pixels
    EXPECT_NEAR(made.localRotationZ(), 30, 1e-3f);
    ExpectNear(made.localScale(), {2, 2, 1});
    auto* image = made.gameObject().GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetOwnSprite(), front.GetOwnSprite());

    // Without the centre the world position stays as it is.
    GameObject* plain = GameObject::Create("Plain", nullptr, TransformKind::rect);
    MultiSpriteUtils::MakeImagesFromSprites(*reward, *plain, false);
    // Child 1 is Front again, now measured from the world origin: 1.5 and 2 units become 150 and
    // 200 pixels.
    ExpectNear(plain->transform().GetChild(1)->localPosition(), {150, 200, 0});
}

// Adds a temporary asset folder holding one real picture, and collects the messages of errors that
// nobody awaited, so a test can tell a failed load from a cancelled one.
class RemoteImageTest : public SpritePicturesTest {
protected:
    void SetUp() override {
        SpritePicturesTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("remote-image-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Events");
        Texture picture(8, 4);
        // One solid colour, so that checking a single pixel is enough to recognise the picture
        // after loading.
        for (auto& p : picture.GetRawTextureData()) p = {200, 40, 40, 255};
        SavePng(picture, root / "Events" / "banner.png");
        // Follows the writing of the file; keys such as Events/banner.png are then looked up below
        // this folder.
        Assets::SetRoot(root);
        SetUnobservedErrorReporter([this](std::exception_ptr e) {
            try {
                // An exception_ptr cannot be read directly; throwing it again is the way to reach
                // its message.
                std::rethrow_exception(e);
            } catch (const std::exception& error) {
                reported.push_back(error.what());
            }
        });
    }
    void TearDown() override {
        // The scene side is reset first and the folder deleted last, after the assets have stopped
        // using it as their root.
        SpritePicturesTest::TearDown();
        Assets::ResetRoot();
        std::filesystem::remove_all(root);
    }
    Image& MakeImage(bool active = true) {
        GameObject* object = GameObject::Create("Banner", nullptr, TransformKind::rect);
        // Set before the component is added, so an image made inactive is never on in between.
        object->SetActive(active);
        auto* image = object->AddComponent<Image>();
        image->SetOwnSprite(previous);
        return *image;
    }
    std::filesystem::path root;
    std::vector<std::string> reported;
    // The initializer uses the base class's texture, which is already constructed at this point.
    // Tests compare against this sprite to see whether an image was changed.
    std::shared_ptr<const Sprite> previous = SpriteOf(16, 16);
};

TEST_F(RemoteImageTest, ThePictureReplacesTheImagesSpriteAndIsGivenBackWithTheObject) {
    Image& image = MakeImage();
    RemoteImageBuddy& buddy = RemoteImageBuddy::AddFor(image, "Events/banner.png");
    ASSERT_TRUE(buddy.handle);
    EXPECT_EQ(image.GetOwnSprite(), previous);  // loads complete in a later frame
    // Loading moves on with frames, so without pumping the image would keep its old sprite.
    pump.Frames(2);
    const Sprite* shown = image.FindSprite();
    ASSERT_NE(shown, previous.get());
    ASSERT_NE(shown->texture, nullptr);
    // The sprite covers the whole 8 x 4 file, with its pivot at the corner and not at the centre
    // used by SpriteOf.
    EXPECT_EQ(shown->rect, (Rect{0, 0, 8, 4}));
    EXPECT_EQ(shown->pivot, (Vector2{0, 0}));
    EXPECT_EQ(shown->texture->GetRawTextureData()[0], (Color32{200, 40, 40, 255}));
    EXPECT_TRUE(Assets::IsLoaded("Events/banner.png"));

    // Switched off and on again: no second load.
    const AssetHandle first = *buddy.handle;
    buddy.SetEnabled(false);
    buddy.SetEnabled(true);
    EXPECT_EQ(buddy.handle->Result().data(), first.Result().data());

    GameObject::DestroyImmediate(&image.gameObject());
    // The copy in first is still in scope, so what keeps the picture loaded is the component and
    // not the number of handles.
    EXPECT_FALSE(Assets::IsLoaded("Events/banner.png"));
    EXPECT_TRUE(reported.empty());
}

TEST_F(RemoteImageTest, NothingToLoadAFailedLoadAndAnObjectGoneWhileLoading) {
    Image& empty = MakeImage();
    EXPECT_FALSE(RemoteImageBuddy::AddFor(empty, "").handle);

    Image& missing = MakeImage();
    RemoteImageBuddy::AddFor(missing, "Events/none.png");
    pump.Frames(2);
    EXPECT_EQ(missing.GetOwnSprite(), previous);  // keeps what it showed
    // Exactly one report for the missing file; the same count is checked again after the destroyed
    // image.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("Events/none.png"), std::string::npos);

    Image& gone = MakeImage();
    RemoteImageBuddy::AddFor(gone, "Events/banner.png");
    // No frame has passed since the load was asked for, so it is still under way when its object
    // goes.
    GameObject::DestroyImmediate(&gone.gameObject());
    pump.Frames(2);
    EXPECT_FALSE(Assets::IsLoaded("Events/banner.png"));
    EXPECT_EQ(reported.size(), 1u);  // a cancelled wait is no error

    // On an inactive object the load waits for the object to come on.
    Image& later = MakeImage(false);
    RemoteImageBuddy& buddy = RemoteImageBuddy::AddFor(later, "Events/banner.png");
    EXPECT_FALSE(buddy.handle);
    // Coming on starts the load; from there it takes frames like the others.
    later.gameObject().SetActive(true);
    pump.Frames(2);
    EXPECT_NE(later.GetOwnSprite(), previous);
}

}  // namespace
