/*
 * Checks how sprites in a scene become a list of draw items, and what that list leans on:
 * materials, the sprite sheet, the camera, the screen and pixel copies. The fixture hands a small
 * sheet and a headless backend to static setters, so both have to be taken out again after a test.
 * A test places renderers, then either pumps a frame and reads what reached the backend, or calls
 * RenderPhase::Collect for the list alone. Several expectations compare a whole line from
 * DrawListLine, so a change to that text format breaks them along with a change in geometry.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// A sheet of two sprites on one 256 x 256 page: "box" 100 x 50 px with its pivot at the
// centre, "post" 50 x 200 px standing on its bottom edge.
class RenderTest : public RuntimeTest {
protected:
    // The base resets the frame loop first, so the sheet and the backend are set on an empty
    // scene.
    void SetUp() override {
        RuntimeTest::SetUp();
        SpriteSheet sheet;
        int page = sheet.AddPage(Texture(256, 256));
        sheet.AddSprite("box", page, {0, 0, 100, 50});
        sheet.AddSprite("post", page, {100, 0, 50, 200}, {0.5f, 0});
        SpriteSheet::SetMain(std::move(sheet));
        RenderPhase::SetBackend(&backend);
    }
    void TearDown() override {
        // The backend is a member of this fixture and RenderPhase holds its address, so it is
        // unset before the fixture goes away.
        RenderPhase::SetBackend(nullptr);
        SpriteSheet::ResetMain();
        Screen::Reset();
        RuntimeTest::TearDown();
    }

    // Makes an object with one renderer on it. Without a parent the object is a root, and its path
    // in the draw list is just its name.
    SpriteRenderer* Sprite(const char* name, const char* key, Vector3 at, Transform* parent = nullptr) {
        auto* object = GameObject::Create(name, parent);
        object->transform().SetLocalPosition(at);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = key;
        return renderer;
    }

    HeadlessRenderBackend backend;
};

TEST_F(RenderTest, SpriteQuadFollowsPivotTransformAndFlips) {
    auto* parent = GameObject::Create("Hotel");
    parent->transform().SetLocalPosition({10, 0, 0});
    auto* post = Sprite("Lamp", "post", {1, 2, 0}, &parent->transform());
    post->transform().SetLocalScale({2, 1, 1});
    post->color = {1, 0.5f, 0.25f, 0.5f};
    pump.Frames(1);
    ASSERT_EQ(backend.lastFrame.size(), 1u);
    // The foot stands at x = 10 + 1 = 11. The sheet's 50 px are 0.5 units, doubled by the scale to
    // 1, so x runs from 10.5 to 11.5; 200 px give a height of 2, from y = 2 to 4.
    EXPECT_EQ(DrawListLine(backend.lastFrame[0]),
              "Hotel/Lamp sprite=post layer=0 order=0 z=0 color=1,0.5,0.25,0.5 corners=10.5,2 11.5,2 11.5,4 10.5,4");

    post->flipX = true;
    post->transform().SetLocalScale({1, 1, 1});
    post->transform().SetLocalRotationZ(90);
    // Collect builds the list from the scene as it stands, without a frame being pumped. The
    // mirrored lower left is (0.25, 0) from the foot; a quarter turn makes it (0, 0.25), and the
    // foot at (11, 2) brings it to (11, 2.25).
    auto items = RenderPhase::Collect();
    // Turned a quarter anticlockwise about its foot, mirrored: the first corner (the
    // sprite's lower left) is now where its lower right was.
    EXPECT_EQ(DrawListLine(items[0]).substr(DrawListLine(items[0]).find("corners=")),
              "corners=11,2.25 11,1.75 9,1.75 9,2.25");
}

TEST_F(RenderTest, FramesAreSortedByLayerOrderThenDepthAndKeepSceneOrderOnTies) {
    struct Case {
        const char* name;
        int layer, order;
        float z;
    };
    // In scene order; the expected drawing order is in the names.
    const Case cases[] = {{"d5", 1, 0, 0}, {"d3", 0, 2, 5}, {"d1", 0, 1, 3}, {"d2", 0, 1, -1},
                          {"d4", 0, 2, 5}, {"d6", 1, 0, 0}, {"d0", -1, 9, -9}};
    // The values pull against each other on purpose: d0 has the highest order but the lowest layer
    // and still comes first, and d1 precedes d2 because the larger z is drawn earlier. d3 and d4
    // are equal in all three values, as are d5 and d6, so just their scene order separates them.
    for (auto& c : cases) {
        auto* r = Sprite(c.name, "box", {0, 0, c.z});
        r->sortingLayer = c.layer;
        r->sortingOrder = c.order;
    }
    pump.Frames(1);
    std::vector<std::string> names;
    for (auto& item : backend.lastFrame) names.push_back(item.path);
    EXPECT_EQ(names, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4", "d5", "d6"}));
}

TEST_F(RenderTest, OnlyEnabledRenderersOfActiveObjectsDraw) {
    auto* shown = Sprite("Shown", "box", {});
    auto* off = Sprite("Off", "box", {});
    // Switches off the component while its object stays active; the hidden parent below tests the
    // other way round, an enabled renderer under an inactive object.
    off->SetEnabled(false);
    auto* parent = GameObject::Create("Hidden");
    Sprite("Child", "box", {}, &parent->transform());
    parent->SetActive(false);
    Sprite("NoSprite", "", {});
    // A key the sheet lacks still draws (as a unit square) so the gap is seen.
    Sprite("Unknown", "nope", {3, 3, 0});
    pump.Frames(1);
    // Shown and Unknown are left. The unknown key gives a square of one unit centred on (3, 3),
    // hence corners from 2.5 to 3.5.
    ASSERT_EQ(backend.lastFrame.size(), 2u);
    EXPECT_EQ(backend.lastFrame[0].path, "Shown");
    EXPECT_EQ(DrawListLine(backend.lastFrame[1]),
              "Unknown sprite=nope layer=0 order=0 z=0 color=1,1,1,1 corners=2.5,2.5 3.5,2.5 3.5,3.5 2.5,3.5");
    // Swaps the two states to show that they are read anew for the next frame. Off then takes the
    // first place, as it comes before Unknown in the scene.
    shown->gameObject().SetActive(false);
    off->SetEnabled(true);
    pump.Frames(1);
    ASSERT_EQ(backend.lastFrame.size(), 2u);
    EXPECT_EQ(backend.lastFrame[0].path, "Off");
    // Two pumps, two frames at the backend: the count would also show a frame drawn twice.
    EXPECT_EQ(backend.frames, 2u);
}

TEST_F(RenderTest, MaterialInstanceIsTheRenderersOwn) {
    auto* a = Sprite("A", "box", {});
    auto* b = Sprite("B", "box", {});
    auto timer = Material::FromShaderName("Hotel/RadialTimer");
    // Both renderers are given the same material. SetMaterial returns the renderer's own instance,
    // so the second SetFloat must not reach the first renderer's value.
    a->SetMaterial(timer).SetFloat("_Progress", 0.25f);
    b->SetMaterial(timer).SetFloat("_Progress", 0.75f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Progress"), 0.25f);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Progress"), 0.75f);
    // The property is known from the shader although nothing has set it here; _Blend belongs to
    // another shader and is absent.
    EXPECT_TRUE(a->material()->HasProperty("_FrontColor"));
    EXPECT_FALSE(a->material()->HasProperty("_Blend"));
    auto items = RenderPhase::Collect();
    EXPECT_NE(DrawListLine(items[0]).find("material=Hotel/RadialTimer"), std::string::npos);
    EXPECT_THROW(Material::FromShaderName("Hotel/Nope"), ShaderNotFoundError);
}

// Each set replaces the value under its own name only, and every set tells a change
// (a kept frame is drawn again), also one that gives a value again.
TEST_F(RenderTest, AMaterialPropertySetAgainTakesTheNewValue) {
    Material m = Material::FromShaderName("Hotel/BlendTimer");
    Texture front(4, 4), back(4, 4);
    // The type needs its namespace here because the fixture's Sprite method hides the plain name
    // inside these tests.
    const Platform::Sprite green{"green", &front, {0, 0, 4, 4}, {0, 0}};
    const Platform::Sprite gray{"gray", &back, {0, 0, 4, 4}, {0, 0}};
    std::uint64_t stamp = m.changeStamp();
    // Takes the new stamp on each call, so a check covers just the sets made since the check
    // before it.
    const auto changed = [&] {
        const bool differs = m.changeStamp() != stamp;
        stamp = m.changeStamp();
        return differs;
    };
    m.SetFloat("_Blend", 0.25f);
    m.SetFloat("_Blend2", 0.5f);
    EXPECT_TRUE(changed());
    m.SetFloat("_Blend", 0.75f);
    EXPECT_TRUE(changed());
    // The same value once more: the stamp has to move although the content stays equal.
    m.SetFloat("_Blend", 0.75f);
    EXPECT_TRUE(changed());
    EXPECT_FLOAT_EQ(m.GetFloat("_Blend"), 0.75f);
    // _Blend is the beginning of _Blend2, so this also shows that names are matched in full.
    EXPECT_FLOAT_EQ(m.GetFloat("_Blend2"), 0.5f);

    m.SetColor("_FrontColor", Color{1, 0, 0, 1});
    m.SetColor("_FrontColor", Color{0, 1, 0, 1});
    EXPECT_TRUE(changed());
    EXPECT_EQ(m.GetColor("_FrontColor").g, 1);
    m.SetVector("_Rect", {1, 2, 3, 4});
    m.SetVector("_Rect", {5, 6, 7, 8});
    EXPECT_EQ(m.GetVector("_Rect")[0], 5);
    m.SetSprite("_FrontTex", &green);
    m.SetSprite("_FrontTex", &gray);
    m.SetSprite("_MainTex2", &green);
    // Setting _MainTex2 afterwards must leave this slot alone.
    EXPECT_EQ(m.GetSprite("_FrontTex"), &gray);
    EXPECT_EQ(m.GetSprite("_MainTex2"), &green);
    m.SetTexture("_MainTex", &front);
    m.SetMainTexture(&back);
    EXPECT_TRUE(changed());
    EXPECT_EQ(m.mainTexture(), &back);
}

// A renderer destroyed in the frame it drew (a timer running out) leaves the kept
// list readable: the list holds its own copies of the frame's materials.
TEST_F(RenderTest, ARecordedFrameOutlivesTheMaterialsThatDrewIt) {
    RecordingRenderBackend recorder;
    // Takes the fixture backend's place for this test; TearDown unsets whichever backend is in
    // use.
    RenderPhase::SetBackend(&recorder);
    auto* timer = Sprite("Timer", "box", {});
    timer->SetMaterial(Material::FromShaderName("Hotel/RadialTimer")).SetFloat("_Progress", 0.5f);
    Sprite("Plate", "post", {});
    // Destroy takes effect later in the frame, not at once: the object is still drawn by the pump
    // below, which is why two items are expected.
    GameObject::Destroy(&timer->gameObject());
    pump.Frames(1);
    ASSERT_EQ(recorder.last.size(), 2u);
    // Read after the renderer and its material instance are gone, so the pointer must lead to the
    // list's own copy.
    ASSERT_NE(recorder.last[0].material, nullptr);
    EXPECT_FLOAT_EQ(recorder.last[0].material->GetFloat("_Progress"), 0.5f);
    EXPECT_NE(DrawListText(recorder.last).find("Timer sprite=box layer=0 order=0 z=0 color=1,1,1,1 material=Hotel/RadialTimer"),
              std::string::npos);
    // Plate was given no material, and its item says so with null.
    EXPECT_EQ(recorder.last[1].material, nullptr);
}

TEST_F(RenderTest, AnOwnSpriteDrawsItsTexturesPart) {
    Texture picture(200, 100);
    auto* r = Sprite("Photo", "box", {});
    r->SetOwnSprite(std::make_shared<Platform::Sprite>(Platform::Sprite{"photo", &picture, {50, 0, 100, 100}, {0, 0}}));
    auto items = RenderPhase::Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].texture, &picture);
    // The part is given as fractions of the picture: 50 / 200 = 0.25 from the left, 100 / 200 =
    // 0.5 wide and 100 / 100 = 1 high.
    EXPECT_EQ(items[0].uv, (Rect{0.25f, 0, 0.5f, 1}));
    // Corner 2 is the upper right. With the pivot at the lower left and 100 px to a unit, it lies
    // at (1, 1).
    EXPECT_EQ(items[0].corners[2], (Vector2{1, 1}));
    r->SetOwnSprite(nullptr);
    // The renderer falls back to its key "box". A sprite drawn by key leaves the item's texture
    // null; the pointer is for own sprites.
    EXPECT_EQ(RenderPhase::Collect()[0].texture, nullptr);
}

TEST_F(RenderTest, BoundsCoverTheSprite) {
    auto* post = Sprite("Post", "post", {2, 1, 4});
    Bounds box = post->bounds();
    // The pivot is in the middle of the bottom edge, so 0.5 units of width spread to 2 - 0.25 and
    // 2 + 0.25, while the height of 2 goes up from y = 1. The box is flat in z.
    EXPECT_EQ(box.min(), (Vector3{1.75f, 1, 4}));
    EXPECT_EQ(box.max(), (Vector3{2.25f, 3, 4}));
}

TEST_F(RenderTest, CameraProjectionsRoundTrip) {
    Screen::SetSize(1280, 720);
    auto* object = GameObject::Create("Camera");
    object->transform().SetLocalPosition({12, 4.5f, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 4.5f;
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    // 9 units over 720 pixels: 80 pixels a unit; the view is 16 units wide, from x = 4.
    EXPECT_EQ(camera->WorldToScreenPoint({12, 4.5f, 0}), (Vector3{640, 360, 10}));
    // The lower left corner of the view is pixel (0, 0). The third value is the distance in front
    // of the camera: 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreenPoint({4, 0, 0}), (Vector3{0, 0, 10}));
    // Points outside the view must survive as well: (-3, 20) maps to pixel (-560, 1600), so
    // nothing may be clamped to the screen. The depth kept in z is what brings the world z back.
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{7.25f, 8.5f, 1}, Vector3{-3, 20, 2}}) {
        Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        EXPECT_NEAR(back.z, world.z, 1e-4);
    }
    // Draws at once, without a pumped frame. The view passed on is the camera's rectangle: 16 x 9
    // units around (12, 4.5), so it starts at (4, 0).
    RenderPhase::DrawNow();
    EXPECT_EQ(backend.lastView.world, (Rect{4, 0, 16, 9}));
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ScreenSafeAreaDefaultsToTheWholeScreen) {
    Screen::SetSize(800, 600);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 800, 600}));
    Screen::SetSafeArea({0, 40, 800, 520});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 800, 520}));
    // Reset brings back the default size and dpi, which other tests may count on.
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::dpi(), 96);
}

TEST(SpriteSheetTest, ParsesPagesAndSpritesAndNamesWhatIsWrong) {
    auto sheet = SpriteSheet::Parse(
        R"({"pixelsPerUnit": 50, "pages": [{"file": "Sprites/atlas-0.png", "width": 512, "height": 256}],
            "sprites": {"gem": {"page": 0, "rect": [10, 20, 64, 32], "pivot": [0, 1]}}})",
        "test sheet");
    const Sprite& gem = sheet.Get("gem");
    EXPECT_EQ(gem.rect, (Rect{10, 20, 64, 32}));
    // At 50 px to a unit the 64 x 32 px are 1.28 x 0.64 units. The pivot is the top left corner,
    // so the sprite hangs below it, from y = -0.64 to 0.
    EXPECT_EQ(gem.localBounds(), (Rect{0, -0.64f, 1.28f, 0.64f}));
    EXPECT_EQ(gem.texture->file(), "Sprites/atlas-0.png");
    EXPECT_EQ(gem.texture->width(), 512);
    // The size comes from the description; parsing does not load the picture.
    EXPECT_FALSE(gem.texture->HasPixels());
    // Find answers a missing key with null, while Get throws and names the key.
    EXPECT_EQ(sheet.Find("coin"), nullptr);
    try {
        sheet.Get("coin");
        FAIL();
    } catch (const SpriteNotFoundError& e) {
        EXPECT_STREQ(e.what(), "the sprite sheet has no sprite \"coin\"");
    }
    EXPECT_THROW(SpriteSheet::Parse("{]", "x"), std::runtime_error);
    try {
        // The second argument is the name that error messages start with, so a bad sheet can be
        // told from others.
        SpriteSheet::Parse(R"({"pages": [], "sprites": {"a": {"page": 2, "rect": [0, 0, 1, 1]}}})", "bad.json");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bad.json: sprite \"a\" names page 2, which the sheet lacks");
    }
}

// Sheets are mostly filled in key order; one filled in any order, a key given twice
// among them, keeps every sprite under its key and the later of the two. A sprite found
// stays where it is while others are added (views keep the sprites they show).
TEST(SpriteSheetTest, SpritesAddedInAnyOrderAreFoundAndALaterOneReplacesItsKey) {
    SpriteSheet sheet;
    const int page = sheet.AddPage(Texture(64, 64));
    // The number becomes the sprite's x and serves as a mark of which entry was kept.
    const std::vector<std::pair<std::string, float>> added = {
        {"b", 1}, {"d", 2}, {"a", 3}, {"c", 4}, {"d", 5}, {"e", 6}, {"a0", 7}};
    std::vector<const Sprite*> found;
    for (const auto& [key, x] : added) {
        sheet.AddSprite(key, page, {x, 0, 1, 1});
        found.push_back(sheet.Find(key));
    }
    // Compares addresses, not contents: each pointer was taken right after its sprite was added
    // and must still hold after all later ones.
    for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(sheet.Find(added[i].first), found[i]) << added[i].first;
    EXPECT_EQ(found[1], found[4]);  // "d" replaced in place
    // Missing keys that would sort between present ones ("a1", after "a0") and past the end ("f").
    EXPECT_FALSE(sheet.Find("a1"));
    EXPECT_FALSE(sheet.Find(""));
    EXPECT_FALSE(sheet.Find("f"));
    // Seven additions leave six keys, in sorted order, with "d" listed once.
    EXPECT_EQ(sheet.Keys(), (std::vector<std::string>{"a", "a0", "b", "c", "d", "e"}));
    for (const auto& [key, x] : std::vector<std::pair<std::string, float>>{
             {"a", 3}, {"a0", 7}, {"b", 1}, {"c", 4}, {"d", 5}, {"e", 6}}) {
        const Sprite& sprite = sheet.Get(key);
        EXPECT_EQ(sprite.name, key);
        EXPECT_EQ(sprite.rect.x, x) << key;
    }
}

TEST(SpriteSheetTest, BuiltSheetHoldsTheCurrencyIcons) {
    // Drops any sheet set by a test, so that Main gives the built one.
    SpriteSheet::ResetMain();
    const SpriteSheet& sheet = SpriteSheet::Main();
    for (const char* key : {"coin1", "coin2", "gem", "token"}) {
        const Sprite* sprite = sheet.Find(key);
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_EQ(sprite->rect.width, 64) << key;
        // A sprite may touch the edge of its page but not reach past it.
        EXPECT_LE(sprite->rect.xMax(), float(sprite->texture->width())) << key;
        EXPECT_LE(sprite->rect.yMax(), float(sprite->texture->height())) << key;
    }
}

TEST(GraphicsTest, CopyTextureCopiesRowsFromTheBottomAndClipsAtTheEdges) {
    Texture src(4, 4), dst(4, 4);
    // Each source pixel holds its own position, x in red and y in green, so a copied pixel tells
    // where it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.SetPixel(x, y, {std::uint8_t(x), std::uint8_t(y), 0, 255});
    // 3 x 3 from (1, 1) to (2, 2): only 2 x 2 of it fits.
    Graphics::CopyTexture(src, 1, 1, 3, 3, dst, 2, 2);
    EXPECT_EQ(dst.GetPixel(2, 2), (Color32{1, 1, 0, 255}));
    EXPECT_EQ(dst.GetPixel(3, 3), (Color32{2, 2, 0, 255}));
    EXPECT_EQ(dst.GetPixel(1, 2), Color32{});
    // A rectangle starting left of the source copies its part inside.
    Texture other(4, 4);
    // Column -1 does not exist, so it is skipped, but the rest keeps its place: source column 0
    // lands in target column 1, and target column 0 stays untouched.
    Graphics::CopyTexture(src, -1, 0, 2, 1, other, 0, 0);
    EXPECT_EQ(other.GetPixel(0, 0), Color32{});
    EXPECT_EQ(other.GetPixel(1, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(other.GetPixel(2, 0), Color32{});
}

}  // namespace
