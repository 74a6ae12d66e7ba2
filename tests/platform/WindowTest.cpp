// The window backend without a display: SDL's offscreen video driver with the
// software renderer draws real frames.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "RuntimeFixture.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/device/GraphicsDevice.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiPass.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerInput.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/RenderPhase.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/WantedPages.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/window/ImageFile.h"
#include "platform/window/PixelBlend.h"
#include "platform/window/Window.h"

using namespace Platform;

namespace {

// Makes every frame take at least 5 ms, as on a slow machine or in a zoom.
struct BusyFrames : Component {
    void Update() override { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
};

// An opaque quad of its texture over the whole window, above the scene (the loading screen).
struct ScreenCover : Renderer {
    const Texture* texture = nullptr;
    void CollectDraws(std::vector<DrawItem>& out) const override {
        DrawItem& item = out.emplace_back();
        item.texture = texture;
        item.sortingOrder = 10;
        item.corners = {Vector2{0, 0}, {16, 0}, {16, 9}, {0, 9}};
    }
};

int DifferingPixels(const Texture& a, const Texture& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += !(a.GetPixel(x, y) == b.GetPixel(x, y));
    return differing;
}

int PixelsOtherThan(const Texture& shot, Color32 colour) {
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) other += !(shot.GetPixel(x, y) == colour);
    return other;
}

class WindowTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.software = true;
        options.vsync = false;
        window = std::make_unique<Window>(options);
        RenderPhase::SetBackend(&window->backend());
    }
    void TearDown() override {
        RenderPhase::SetBackend(nullptr);
        window.reset();
        Screen::Reset();
        SpriteSheet::ResetMain();
        FrameLoop::SetApplicationFocus(true);
        FrameLoop::SetApplicationPaused(false);
        RuntimeTest::TearDown();
    }

    // A camera over the 16 x 9 units of the window (20 pixels a unit) on a green ground.
    static void AddGreenGroundCamera() {
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({8, 4.5f, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 4.5f;
        camera->backgroundColor = {0, 1, 0, 1};
    }
    // An object drawing the sprite at (x, y), in units.
    static GameObject* AddSprite(const char* name, const std::string& sprite, Vector3 at) {
        auto* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->AddComponent<SpriteRenderer>()->sprite = sprite;
        return object;
    }
    // An upright quad of a plain colour from (x0, y0) to (x1, y1), in units.
    static void AddQuad(std::vector<DrawItem>& out, const Texture* white, Color color, float x0, float y0, float x1,
                        float y1) {
        DrawItem& item = out.emplace_back();
        item.texture = white;
        item.color = color;
        item.corners = {Vector2{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    }
    // A picture file of this process's own: test programs of other trees may run beside it.
    static std::filesystem::path ShotFile(const std::string& name) {
        return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".png");
    }
    // Runs one frame and reads back what it showed.
    Texture ShotOfNextFrame() {
        const auto file = ShotFile("hotel-window-next-frame");
        window->Run(1, [&](int) { window->SaveScreenshot(file); });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        return shot;
    }

    static void Push(Uint8 windowEvent) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, ItsRendererIsTheGraphicsDeviceUntilItCloses) {
    const GraphicsDeviceFacts& drawing = GraphicsDevice::Facts();
    EXPECT_EQ(drawing.vendor, "SDL");
    EXPECT_EQ(drawing.name, "software");
    EXPECT_EQ(drawing.version.rfind("SDL 2.", 0), 0u) << drawing.version;
    RenderPhase::SetBackend(nullptr);
    window.reset();
    EXPECT_EQ(GraphicsDevice::Facts().name, "none");
}

TEST_F(WindowTest, FocusAndMinimiseReachTheFrameLoop) {
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(window->rendererName(), "software");
    std::vector<std::string> heard;
    auto focus = FrameLoop::applicationFocus().Subscribe([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    auto pause = FrameLoop::applicationPause().Subscribe([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    Push(SDL_WINDOWEVENT_FOCUS_LOST);
    Push(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window->PollEvents());
    EXPECT_FALSE(FrameLoop::HasFocus());
    EXPECT_TRUE(FrameLoop::IsPaused());
    Push(SDL_WINDOWEVENT_RESTORED);
    Push(SDL_WINDOWEVENT_RESTORED);  // once restored, again is nothing
    Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(window->PollEvents());
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PollEvents());
    window->Run(5);  // a closed window runs no frame
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST_F(WindowTest, PointerEventsComeInScreenPixelsFromTheBottom) {
    std::vector<WindowPointerEvent> events;
    window->onPointer = [&](const WindowPointerEvent& e) { events.push_back(e); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 30;
    SDL_PushEvent(&down);
    window->PollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, WindowPointerEvent::Kind::down);
    EXPECT_EQ(events[0].position, (Vector2{100, 150}));
}

TEST_F(WindowTest, OnlyTheLeftMouseButtonPresses) {
    std::vector<WindowPointerEvent> events;
    window->onPointer = [&](const WindowPointerEvent& e) { events.push_back(e); };
    for (Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1})
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = button;
            e.button.x = 100;
            e.button.y = 30;
            SDL_PushEvent(&e);
        }
    window->PollEvents();
    EXPECT_TRUE(events.empty());
}

TEST_F(WindowTest, ATapReachesTheColliderUnderItInTheWorld) {
    struct Tappable : Component, PointerClickHandler {
        std::vector<Vector2> taps;
        void OnPointerClick(const PointerEventData& e) override { taps.push_back(e.worldPosition); }
    };
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 4.5f;  // 20 pixels a unit
    auto* target = GameObject::Create("Door");
    target->transform().SetPosition({2, 7, 0});
    target->AddComponent<BoxCollider2D>();
    auto* tappable = target->AddComponent<Tappable>();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 40;  // world x 2
        e.button.y = 40;  // 140 pixels from the bottom: world y 7
        SDL_PushEvent(&e);
    }
    window->PollEvents();
    ASSERT_EQ(tappable->taps.size(), 1u);
    EXPECT_NEAR(tappable->taps[0].x, 2, 1e-4);
    EXPECT_NEAR(tappable->taps[0].y, 7, 1e-4);
}

TEST_F(WindowTest, TheGuiDrawsItsPaneOverTheFrameAndKeepsTheClicksOnIt) {
    struct Tappable : Component, PointerClickHandler {
        int taps = 0;
        void OnPointerClick(const PointerEventData&) override { ++taps; }
    };
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 4.5f;  // 20 pixels a unit
    camera->backgroundColor = {0, 0, 1, 1};
    // A collider over the whole view, under the pane.
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({8, 4.5f, 0});
    floor->AddComponent<BoxCollider2D>()->size = {16, 9};
    auto* tappable = floor->AddComponent<Tappable>();

    int presses = 0;
    auto drawer = GuiPass::Add([&] {
        Gui::BeginPane("Test", {{0, 0}, {160, 90}, 1, Color{1, 0, 0, 1}});
        if (Gui::Button("Press", 100)) ++presses;
        Gui::EndPane();
    });
    const auto file = ShotFile("hotel-window-gui");
    window->Run(2, [&](int frame) {
        if (frame == 2) window->SaveScreenshot(file);
    });
    Texture shot = LoadImageFile(file);
    std::filesystem::remove(file);
    // Texture rows run from the bottom: the pane's lower right inside, beyond it the sky.
    const Color32 inPane = shot.GetPixel(150, 180 - 80);
    EXPECT_GT(inPane.r, 200);
    EXPECT_LT(inPane.b, 60);
    EXPECT_EQ(shot.GetPixel(300, 20), (Color32{0, 0, 255, 255}));

    // A click on the button (down and up within one frame) presses it, and the world
    // under the pane hears nothing; a click beside the pane reaches the world.
    const auto click = [&](int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
        window->Run(3);
    };
    click(30, 15);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tappable->taps, 0);
    click(250, 150);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tappable->taps, 1);
}

TEST_F(WindowTest, DrawsTheFrameWhereTheCameraLooks) {
    // A red 2 x 2 texture quad in the left half of a 16 x 9 view, on a blue background.
    Texture red(2, 2);
    for (auto& pixel : red.GetRawTextureData()) pixel = {255, 0, 0, 255};
    struct Quad : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& item = out.emplace_back();
            item.texture = texture;
            item.corners = {Vector2{1, 1}, {5, 1}, {5, 4}, {1, 4}};
        }
    };
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = {0, 0, 1, 1};
    GameObject::Create("Quad")->AddComponent<Quad>()->texture = &red;

    const auto file = ShotFile("hotel-window-test");
    window->Run(2, [&](int frame) {
        if (frame == 2) window->SaveScreenshot(file);
    });
    Texture shot = LoadImageFile(file);
    std::filesystem::remove(file);
    ASSERT_EQ(shot.width(), 320);
    // 20 pixels a unit; the texture's rows run from the bottom, like the world's y.
    EXPECT_EQ(shot.GetPixel(60, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot.GetPixel(10, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot.GetPixel(60, 90), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(WindowTest, ATurnedPictureLandsOnItsCornersWhetherScaledEachFrameOrOnce) {
    // A 2 x 2 picture (red, green over blue, yellow) turned a quarter anticlockwise over
    // 4 x 4 units: its top row runs up the left side. The first frame scales it there
    // and then; once its size has stayed the window blends a copy made at that size.
    Texture quarters(2, 2);
    quarters.SetPixel(0, 1, {255, 0, 0, 255});
    quarters.SetPixel(1, 1, {0, 255, 0, 255});
    quarters.SetPixel(0, 0, {0, 0, 255, 255});
    quarters.SetPixel(1, 0, {255, 255, 0, 255});
    quarters.Apply();
    struct Quad : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& item = out.emplace_back();
            item.texture = texture;
            item.corners = {Vector2{6, 2.5f}, {6, 6.5f}, {2, 6.5f}, {2, 2.5f}};
        }
    };
    const auto file = ShotFile("hotel-window-turned");
    for (int frame : {1, 4}) {
        FrameLoop::Reset();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({8, 4.5f, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 4.5f;
        GameObject::Create("Quad")->AddComponent<Quad>()->texture = &quarters;
        window->Run(frame, [&](int n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // time for a copy made aside
            if (n == frame) window->SaveScreenshot(file);
        });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        // 20 pixels a unit, rows from the bottom.
        EXPECT_EQ(shot.GetPixel(60, 70), (Color32{255, 0, 0, 255})) << "frame " << frame;
        EXPECT_EQ(shot.GetPixel(60, 110), (Color32{0, 255, 0, 255})) << "frame " << frame;
        EXPECT_EQ(shot.GetPixel(100, 70), (Color32{0, 0, 255, 255})) << "frame " << frame;
        EXPECT_EQ(shot.GetPixel(100, 110), (Color32{255, 255, 0, 255})) << "frame " << frame;
        EXPECT_NE(shot.GetPixel(130, 90), (Color32{255, 255, 0, 255})) << "frame " << frame;
    }
}

TEST_F(WindowTest, TilesThatMeetLeaveNoSeamWhetherScaledEachFrameOrOnce) {
    // A row of red tiles 1.22 units (24.4 pixels) wide from x = 0.3 on a blue
    // background: every screen column they span is red, in the first frame (scaled
    // there and then) and the fourth (blended from copies made at their size).
    Texture red(4, 4);
    for (auto& pixel : red.GetRawTextureData()) pixel = {255, 0, 0, 255};
    red.Apply();
    struct Tiles : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            for (int k = 0; k < 12; ++k) {
                DrawItem& item = out.emplace_back();
                item.texture = texture;
                const float x0 = 0.3f + 1.22f * float(k), x1 = 0.3f + 1.22f * float(k + 1);
                item.corners = {Vector2{x0, 2.13f}, {x1, 2.13f}, {x1, 3.37f}, {x0, 3.37f}};
            }
        }
    };
    const auto file = ShotFile("hotel-window-tiles");
    for (int frame : {1, 4}) {
        FrameLoop::Reset();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({8, 4.5f, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 4.5f;
        camera->backgroundColor = {0, 0, 1, 1};
        GameObject::Create("Tiles")->AddComponent<Tiles>()->texture = &red;
        window->Run(frame, [&](int n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // time for a copy made aside
            if (n == frame) window->SaveScreenshot(file);
        });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        std::vector<int> seams;
        for (int x = 7; x < 298; ++x)
            if (shot.GetPixel(x, 55) != Color32{255, 0, 0, 255}) seams.push_back(x);
        EXPECT_TRUE(seams.empty()) << "frame " << frame << ": " << seams.size() << " columns, the first at x "
                                   << seams.front();
        EXPECT_EQ(shot.GetPixel(5, 55), (Color32{0, 0, 255, 255})) << "frame " << frame;
        EXPECT_EQ(shot.GetPixel(300, 55), (Color32{0, 0, 255, 255})) << "frame " << frame;
    }
}

TEST_F(WindowTest, ATextureRepaintedInPlaceIsDrawnWithItsNewPixelsAlsoWhereACopyAtItsSizeWasMade) {
    // A 4 x 4 texture drawn at 80 x 60 pixels for several frames (so the window keeps
    // a copy at that size), then repainted and applied, as a figure's composited look
    // is when it is dressed: the next frames show the new pixels.
    Texture look(4, 4);
    for (auto& pixel : look.GetRawTextureData()) pixel = {255, 0, 0, 255};
    look.Apply();
    struct Quad : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& item = out.emplace_back();
            item.texture = texture;
            item.corners = {Vector2{1, 1}, {5, 1}, {5, 4}, {1, 4}};
        }
    };
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = {0, 0, 1, 1};
    GameObject::Create("Quad")->AddComponent<Quad>()->texture = &look;
    const auto file = ShotFile("hotel-window-repaint");
    for (const Color32 colour : {Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}}) {
        for (auto& pixel : look.GetRawTextureData()) pixel = colour;
        look.Apply();
        window->Run(4, [&](int frame) {
            if (frame == 4) window->SaveScreenshot(file);
        });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        EXPECT_EQ(shot.GetPixel(60, 50), colour);
    }
}

TEST_F(WindowTest, ABackdropPartlyOffScreenShowsTheSamePixelsInAZoomAndOnceItsSizeStays) {
    // Two pixels (red, green) stretched over 16 x 13 units, half of it off screen (a
    // backdrop during a zoom). A texture of its own scales to the nearest pixel: pure
    // red left of the middle at x 80, pure green right of it, in the first frame (a
    // size seen in that frame only) and once the size has stayed (a copy made at it).
    Texture halves(2, 1);
    halves.SetPixel(0, 0, {255, 0, 0, 255});
    halves.SetPixel(1, 0, {0, 255, 0, 255});
    halves.Apply();
    struct Backdrop : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& item = out.emplace_back();
            item.texture = texture;
            item.corners = {Vector2{-4, -2}, {12, -2}, {12, 11}, {-4, 11}};
        }
    };
    const auto file = ShotFile("hotel-window-backdrop");
    for (int frame : {1, 60}) {
        FrameLoop::Reset();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({8, 4.5f, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 4.5f;
        camera->backgroundColor = {0, 0, 1, 1};
        GameObject::Create("Backdrop")->AddComponent<Backdrop>()->texture = &halves;
        window->Run(frame, [&](int n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // time for a copy made aside
            if (n == frame) window->SaveScreenshot(file);
        });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
        for (auto [x, y, colour] : {std::tuple{0, 0, red}, {70, 90, red}, {79, 179, red}, {80, 0, green},
                                    {90, 90, green}, {239, 179, green}, {240, 90, blue}, {319, 0, blue}})
            EXPECT_EQ(shot.GetPixel(x, y), colour) << "frame " << frame << " at " << x << ", " << y;
    }
}

TEST_F(WindowTest, APageWantedAheadIsDecodedAsideAndAFrameThatWaitsForAPageIsNamed) {
    // A page wanted ahead (a template's, as it is preloaded) is decoded off the frames,
    // so the frame that first draws from it reads nothing; a page no one wanted is read
    // by the frame that first draws it, which the watch of frame reads hears.
    const Sprite* ahead = SpriteSheet::Main().Find("Goal_icon_clean");
    const Sprite* late = SpriteSheet::Main().Find("UI/AchievementIcons/allAtOnce1");
    ASSERT_TRUE(ahead && late && ahead->texture && late->texture);
    ASSERT_NE(ahead->texture->file(), late->texture->file());
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    cameraObject->AddComponent<Camera>()->orthographicSize = 4.5f;
    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    WantPageOf("Goal_icon_clean");
    // On its way until its texture is made (what the start-up waits for before it shows a scene).
    EXPECT_TRUE(PageAheadPending(ahead->texture->file()));
    // Frames that do not draw it while it is decoded (a slow build takes a while).
    for (int i = 0; i < 100; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    EXPECT_EQ(reads, std::vector<std::string>{});
    EXPECT_FALSE(PageAheadPending(ahead->texture->file()));
    EXPECT_FALSE(PageAheadPending(late->texture->file())) << "never wanted";
    auto* icon = AddSprite("Icon", "Goal_icon_clean", {8, 4.5f, 0});
    window->Run(1, [](int) {});
    EXPECT_EQ(reads, std::vector<std::string>{}) << "the page was decoded aside";
    icon->GetComponent<SpriteRenderer>()->sprite = "UI/AchievementIcons/allAtOnce1";
    window->Run(1, [](int) {});
    EXPECT_EQ(reads, std::vector<std::string>{late->texture->file()});
    Resources::SetReadObserver({});
}

TEST_F(WindowTest, APageDecodedAsideWhileEveryFrameIsBusyIsNotReadByTheFrameThatDrawsIt) {
    // Busy frames (a slow machine, a zoom) leave a page decoded aside waiting for its
    // texture; the frame that first draws from it only makes the texture and reads no file.
    ASSERT_TRUE(SpriteSheet::Main().Find("Goal_icon_clean"));
    GameObject::Create("Busy")->AddComponent<BusyFrames>();
    AddGreenGroundCamera();
    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    WantPageOf("Goal_icon_clean");
    for (int i = 0; i < 100; ++i) window->Run(1, [](int) {});
    AddSprite("Icon", "Goal_icon_clean", {8, 4.5f, 0});
    window->Run(1, [](int) {});
    EXPECT_EQ(reads, std::vector<std::string>{});
    Resources::SetReadObserver({});
}

TEST_F(WindowTest, PagesWantedAheadAllDecodeWhileEveryFrameIsBusyAndTheLastWantedIsReadByNoFrame) {
    // Busy frames leave the pages decoded first waiting for their textures; the pages
    // wanted after them decode meanwhile, so a popup opened then (drawing from the last
    // page wanted) makes its texture and reads no file.
    const std::vector<std::string> keys{"Goal_icon_clean", "UI/AchievementIcons/allAtOnce1", "bank/card", "popups/level/ring"};
    std::set<std::string> files;
    for (const std::string& key : keys) {
        const Sprite* sprite = SpriteSheet::Main().Find(key);
        ASSERT_TRUE(sprite && sprite->texture) << key;
        files.insert(sprite->texture->file());
    }
    ASSERT_EQ(files.size(), keys.size()) << "each on a page of its own";
    GameObject::Create("Busy")->AddComponent<BusyFrames>();
    AddGreenGroundCamera();
    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    for (const std::string& key : keys) WantPageOf(key);
    for (int i = 0; i < 100; ++i) window->Run(1, [](int) {});
    AddSprite("Icon", keys.back(), {8, 4.5f, 0});
    window->Run(1, [](int) {});
    EXPECT_EQ(reads, std::vector<std::string>{});
    Resources::SetReadObserver({});
}

TEST_F(WindowTest, PagesLoadedBeforeALevelMakeOnlyTheTexturesOfThoseNotDecodedAsideYet) {
    // A level's start loads the pages its guests will draw from inside the play tap's
    // frame. A page the busy hotel view left decoded aside, waiting for a frame with room
    // for its texture, keeps waiting (the zoom and the briefing draw none of it); one not
    // decoded yet is made at once. The first frame that draws either reads no file.
    const Sprite* aside = SpriteSheet::Main().Find("Goal_icon_clean");
    const Sprite* late = SpriteSheet::Main().Find("UI/AchievementIcons/allAtOnce1");
    ASSERT_TRUE(aside && late && aside->texture && late->texture);
    ASSERT_NE(aside->texture->file(), late->texture->file());
    auto* busy = GameObject::Create("Busy");
    busy->AddComponent<BusyFrames>();
    AddGreenGroundCamera();
    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    WantPageOf("Goal_icon_clean");
    for (int i = 0; i < 40; ++i) window->Run(1, [](int) {});
    WantPageOf("Goal_icon_clean");
    WantPageOf("UI/AchievementIcons/allAtOnce1");
    LoadWantedPages();
    EXPECT_FALSE(PageAheadPending(late->texture->file())) << "made at once";
    EXPECT_TRUE(PageAheadPending(aside->texture->file())) << "left for a frame with room";
    GameObject::Destroy(busy);
    for (int i = 0; i < 200 && PageAheadPending(aside->texture->file()); ++i) window->Run(1, [](int) {});
    EXPECT_FALSE(PageAheadPending(aside->texture->file()));
    AddSprite("Icon", "Goal_icon_clean", {8, 4.5f, 0});
    AddSprite("Other", "UI/AchievementIcons/allAtOnce1", {4, 4.5f, 0});
    window->Run(1, [](int) {});
    EXPECT_EQ(reads, std::vector<std::string>{late->texture->file()}) << "read by the level's start alone";
    Resources::SetReadObserver({});
}

TEST_F(WindowTest, APageWantedAgainLongAfterItsLastCopyDrawsItsPicturesAsBefore) {
    // A page wanted again hundreds of frames after it last gave a copy (the win screen's
    // pages as a level's win plays) reads nothing, and a picture of it shown at a new
    // size shows what it showed before.
    ASSERT_TRUE(SpriteSheet::Main().Find("Goal_icon_clean"));
    AddGreenGroundCamera();
    auto* icon = GameObject::Create("Icon");
    icon->transform().SetPosition({8, 4.5f, 0});
    icon->transform().SetLocalScale({1.7f, 1.7f, 1});
    icon->AddComponent<SpriteRenderer>()->sprite = "Goal_icon_clean";
    auto settled = [&] {
        // Its smooth copy made aside, then shown.
        for (int i = 0; i < 10; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        return ShotOfNextFrame();
    };
    const Texture before = settled();
    icon->SetActive(false);
    for (int i = 0; i < 700; ++i) window->Run(1, [](int) {});
    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    WantPageOf("Goal_icon_clean");
    for (int i = 0; i < 100; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    icon->SetActive(true);
    icon->transform().SetLocalScale({1.3f, 1.3f, 1});
    window->Run(1, [](int) {});
    icon->transform().SetLocalScale({1.7f, 1.7f, 1});
    const Texture after = settled();
    EXPECT_EQ(reads, std::vector<std::string>{});
    Resources::SetReadObserver({});
    ASSERT_EQ(after.width(), before.width());
    EXPECT_EQ(DifferingPixels(before, after), 0);
}

TEST_F(WindowTest, APictureHiddenUnderAnOpaqueQuadShowsItsSmoothCopyInTheFirstFrameItIsUncovered) {
    // A scene set up under the loading screen: an icon at 1.7 times its size wholly under
    // an opaque quad over the window for a few frames, never drawn, then uncovered. The
    // first frame without the quad shows the icon as the frames long after it do (its
    // copy at that size made meanwhile), not a stand-in of its nearest pixels.
    ASSERT_TRUE(SpriteSheet::Main().Find("Goal_icon_clean"));
    Texture black(1, 1);
    black.SetPixel(0, 0, {0, 0, 0, 255});
    black.Apply();
    AddGreenGroundCamera();
    auto* cover = GameObject::Create("Cover");
    cover->AddComponent<ScreenCover>()->texture = &black;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    };
    frames(3);  // what the quad hides, found aside
    auto* icon = AddSprite("Icon", "Goal_icon_clean", {8, 4.5f, 0});
    icon->transform().SetLocalScale({1.7f, 1.7f, 1});
    frames(3);
    cover->SetActive(false);
    const Texture first = ShotOfNextFrame();
    frames(10);
    const Texture settled = ShotOfNextFrame();
    ASSERT_EQ(first.width(), settled.width());
    EXPECT_GT(PixelsOtherThan(settled, {0, 255, 0, 255}), 100);
    EXPECT_EQ(DifferingPixels(first, settled), 0);
}

TEST_F(WindowTest, APictureUnderAScreenWideCoverForOneFrameShowsItsSmoothCopyWhenUncoveredAlsoAcrossTheScreensEdge) {
    // The hotel under the loading screen: a scene shown after a single frame under an
    // opaque quad over the whole window. A picture at 1.7 times its size, in the middle
    // or reaching past the window's left edge, is hidden in that frame (the part of its
    // box off the screen needs no cover) and its copy at that size made then, so the
    // first frame without the quad shows it as the frames long after it do.
    ASSERT_TRUE(SpriteSheet::Main().Find("Goal_icon_clean"));
    Texture black(1, 1);
    black.SetPixel(0, 0, {0, 0, 0, 255});
    black.Apply();
    const struct {
        const char* where;
        Vector3 at;
    } cases[] = {{"in the middle", {8, 4.5f, 0}}, {"across the left edge", {0.4f, 4.5f, 0}}};
    for (const auto& c : cases) {
        FrameLoop::Reset();
        AddGreenGroundCamera();
        auto* cover = GameObject::Create("Cover");
        cover->AddComponent<ScreenCover>()->texture = &black;
        auto frames = [&](int count, int pauseMs) {
            for (int i = 0; i < count; ++i)
                window->Run(1, [&](int) { std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs)); });
        };
        frames(3, 2);  // what the quad hides, found aside
        auto* icon = AddSprite("Icon", "Goal_icon_clean", c.at);
        icon->transform().SetLocalScale({1.7f, 1.7f, 1});
        frames(1, 100);  // time for the copies asked for in the frame
        cover->SetActive(false);
        const Texture first = ShotOfNextFrame();
        frames(10, 2);
        const Texture settled = ShotOfNextFrame();
        ASSERT_EQ(first.width(), settled.width());
        EXPECT_GT(PixelsOtherThan(settled, {0, 255, 0, 255}), 100) << c.where;
        EXPECT_EQ(DifferingPixels(first, settled), 0) << c.where;
    }
}

TEST_F(WindowTest, TheSceneUnderALongStandingPopupShowsAsBeforeInTheFirstFrameAfterIt) {
    // A scaled picture of the scene, settled on its smooth copy, then a popup's veil over
    // it for longer than an unused copy is kept (a long win screen), and the popup gone:
    // the scene under the veil was only put back, never drawn, yet its copies were in use
    // all along, so the first frame without the veil draws the smooth copy again, not a
    // stand-in of the nearest pixels.
    ASSERT_TRUE(SpriteSheet::Main().Find("Goal_icon_clean"));
    AddGreenGroundCamera();
    auto* icon = AddSprite("Icon", "Goal_icon_clean", {8, 4.5f, 0});
    icon->transform().SetLocalScale({1.7f, 1.7f, 1});
    Texture white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    struct Veil : Renderer {
        const Texture* white = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            AddQuad(out, white, {0, 0, 0, 0.5f}, 0, 0, 16, 9);
        }
    };
    for (int i = 0; i < 10; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    const Texture before = ShotOfNextFrame();
    auto* veil = GameObject::Create("Veil");
    veil->AddComponent<Veil>()->white = &white;
    for (int i = 0; i < 400; ++i) window->Run(1, [](int) {});
    GameObject::Destroy(veil);
    window->Run(1, [](int) {});
    const Texture after = ShotOfNextFrame();
    ASSERT_EQ(after.width(), before.width());
    EXPECT_EQ(DifferingPixels(before, after), 0);
}

TEST_F(WindowTest, TheSceneUnderAPopupsVeilShowsItsChangesWhileTheFramesReuseIt) {
    // A scene quad under a veil of half-transparent black over the whole screen and a
    // panel over the veil that moves every frame, as a popup stands over the hotel: the
    // frames after the first ones put back the veiled scene kept from before, so they
    // must show what the first frame showed, the panel where it is now, and the scene's
    // new pixels once they change.
    // The scene at its size on screen, so that no frame draws a stand-in for a scaled copy.
    Texture scene(160, 140), white(1, 1), panel(1, 1);
    for (auto& pixel : scene.GetRawTextureData()) pixel = {255, 0, 0, 255};
    scene.Apply();
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    panel.SetPixel(0, 0, {0, 0, 255, 255});
    panel.Apply();
    struct Popup : Renderer {
        const Texture *scene = nullptr, *veil = nullptr, *panel = nullptr;
        float panelX = 0;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& under = out.emplace_back();
            under.texture = scene;
            under.corners = {Vector2{1, 1}, {9, 1}, {9, 8}, {1, 8}};
            DrawItem& dim = out.emplace_back();
            dim.texture = veil;
            dim.color = {0, 0, 0, 0.5f};
            dim.corners = {Vector2{0, 0}, {16, 0}, {16, 9}, {0, 9}};
            DrawItem& over = out.emplace_back();
            over.texture = panel;
            over.corners = {Vector2{panelX, 3.5f}, {panelX + 2, 3.5f}, {panelX + 2, 5.5f}, {panelX, 5.5f}};
        }
        void Update() override { panelX += 1; }
    };
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->transform().SetPosition({8, 4.5f, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 4.5f;
    camera->backgroundColor = {0, 1, 0, 1};
    auto* popup = GameObject::Create("Popup")->AddComponent<Popup>();
    popup->scene = &scene;
    popup->veil = &white;
    popup->panel = &panel;
    const auto file = ShotFile("hotel-window-veil");
    // Under the veil: the scene (x 20 to 180, y 20 to 160), the background beside it;
    // the panel's row, y 70 to 110.
    auto shoot = [&](int frames) {
        window->Run(frames, [&](int n) {
            if (n == frames) window->SaveScreenshot(file);
        });
        Texture shot = LoadImageFile(file);
        std::filesystem::remove(file);
        return shot;
    };
    const Texture first = shoot(1);
    const Color32 dimRed = first.GetPixel(40, 150), dimGreen = first.GetPixel(300, 150);
    // The picture read back as a screenshot reads it holds what the renderer blended: the
    // veil's black at its alpha over the red scene and over the green background.
    const int underTheVeil = int(std::lround(255 * (1 - 0.5f)));
    EXPECT_NEAR(dimRed.r, underTheVeil, 1);
    EXPECT_EQ(dimRed.g, 0);
    EXPECT_NEAR(dimGreen.g, underTheVeil, 1);
    EXPECT_EQ(dimGreen.r, 0);
    const Texture later = shoot(6);
    EXPECT_EQ(later.GetPixel(40, 150), dimRed);
    EXPECT_EQ(later.GetPixel(300, 150), dimGreen);
    // The panel has moved on a unit (20 pixels) a frame; where it stood first (x 20 to
    // 60) is veiled scene again.
    EXPECT_EQ(later.GetPixel(int(popup->panelX * 20) + 10, 90), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(later.GetPixel(30, 90), dimRed);
    // So is every pixel of the row it passed over (the frames kept drew the scene under it too).
    for (int x = 20; x < std::min(180, int(popup->panelX * 20)); ++x) EXPECT_EQ(later.GetPixel(x, 90), dimRed) << x;
    // Half-transparent yellow now: over the green background (more green than red
    // under the veil), not over the red drawn before.
    for (auto& pixel : scene.GetRawTextureData()) pixel = {255, 255, 0, 128};
    scene.Apply();
    const Texture changed = shoot(1);
    const Color32 dimYellow = changed.GetPixel(40, 150);
    EXPECT_GT(dimYellow.r, 40);
    EXPECT_GT(dimYellow.g, dimYellow.r + 40) << "the scene's new pixels over the background, veiled";
    EXPECT_EQ(changed.GetPixel(300, 150), dimGreen);
}

TEST_F(WindowTest, APageDecodedAsideWaitsWhileAPopupsVeilFadesAndIsMadeOnceTheVeilStandsStill) {
    // A popup's opening fades its veil in: a page decoded aside meanwhile is not made after
    // those frames, short as they are (its texture would lengthen the opening's frames);
    // the frames after, the veil standing still, make it.
    const Sprite* ahead = SpriteSheet::Main().Find("Goal_icon_clean");
    ASSERT_TRUE(ahead && ahead->texture);
    Texture white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    struct Veil : Renderer {
        const Texture* white = nullptr;
        float alpha = 0.1f;
        bool fading = true;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            AddQuad(out, white, {1, 0, 0, 1}, 1, 1, 5, 8);
            AddQuad(out, white, {0, 0, 0, alpha}, 0, 0, 16, 9);
        }
        void Update() override {
            if (fading) alpha += 0.005f;
        }
    };
    AddGreenGroundCamera();
    auto* veil = GameObject::Create("Veil")->AddComponent<Veil>();
    veil->white = &white;
    window->Run(1, [](int) {});
    WantPageOf("Goal_icon_clean");
    // Time enough for the page to decode (the frames themselves are short).
    for (int i = 0; i < 60; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    EXPECT_TRUE(PageAheadPending(ahead->texture->file())) << "made after a frame whose veil faded";
    veil->fading = false;
    for (int i = 0; i < 100 && PageAheadPending(ahead->texture->file()); ++i)
        window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
    EXPECT_FALSE(PageAheadPending(ahead->texture->file()));
}

TEST_F(WindowTest, APopupsFirstFrameBeginsFromTheFrameBeforeAndShowsEveryQuadThatWentCameMovedOrChanged) {
    // The hotel view's frames, then a popup opens over them: its first frame begins from
    // the frame before as the window still holds it and draws again only where the scene
    // changed, so a quad the popup hides (a button of the view), one it shows, one moved,
    // one of a new colour, and a faded-out quad moving over the whole screen each frame,
    // must show as they stand now under the veil, and the quad that stayed as before.
    Texture white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    struct View : Renderer {
        const Texture* white = nullptr;
        bool open = false;
        int frames = 0;
        void Quad(std::vector<DrawItem>& out, Color color, float x0, float y0, float x1, float y1) const {
            AddQuad(out, white, color, x0, y0, x1, y1);
        }
        void CollectDraws(std::vector<DrawItem>& out) const override {
            if (!open) Quad(out, {0, 0, 1, 1}, 6, 1, 7, 2);                // goes
            Quad(out, {1, 0, 0, 1}, 1, 1, 5, 8);                           // stays
            Quad(out, open ? Color{1, 0, 1, 1} : Color{1, 1, 0, 1}, 8, 1, 9, 2);  // changes colour
            const float faded = float(frames % 2) * 8;
            Quad(out, {1, 1, 1, 0}, faded, 0, faded + 8, 9);              // leaves no pixel
            Quad(out, {0, 1, 1, 1}, open ? 12 : 10, 6, open ? 13 : 11, 7);  // moves
            if (open) Quad(out, {1, 1, 1, 1}, 14, 1, 15, 2);               // comes
            if (!open) return;
            Quad(out, {0, 0, 0, 0.5f}, 0, 0, 16, 9);                        // the veil
            Quad(out, {0, 0, 1, 1}, 6, 4, 7, 5);                            // the popup
        }
        void Update() override { ++frames; }
    };
    AddGreenGroundCamera();
    auto* view = GameObject::Create("View")->AddComponent<View>();
    view->white = &white;
    // Long enough for the copies scaled aside to be ready: no quad is drawn by a stand-in.
    for (int i = 0; i < 20; ++i) window->Run(1, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    view->open = true;
    const Texture shot = ShotOfNextFrame();
    const int dim = int(std::lround(255 * 0.5f));
    auto near = [&](int x, int y, Color32 expected) {
        const Color32 got = shot.GetPixel(x, y);
        EXPECT_NEAR(got.r, expected.r, 1) << x << "," << y;
        EXPECT_NEAR(got.g, expected.g, 1) << x << "," << y;
        EXPECT_NEAR(got.b, expected.b, 1) << x << "," << y;
    };
    // The shot's rows run up from the bottom, 20 pixels a unit.
    near(60, 100, {Uint8(dim), 0, 0, 255});                     // the red quad that stayed
    near(130, 30, {0, Uint8(dim), 0, 255});                     // where the blue one went: the ground
    near(170, 30, {Uint8(dim), 0, Uint8(dim), 255});            // the new colour
    near(210, 130, {0, Uint8(dim), 0, 255});                    // where the moved quad stood
    near(250, 130, {0, Uint8(dim), Uint8(dim), 255});           // where it stands now
    near(290, 30, {Uint8(dim), Uint8(dim), Uint8(dim), 255});   // the one that came
    near(130, 90, {0, 0, 255, 255});                            // the popup over the veil
    near(300, 170, {0, Uint8(dim), 0, 255});                    // the ground the faded quad passes over
}

TEST_F(WindowTest, ManySeeThroughQuadsChangingFarApartUnderAStandingVeilAreEachBlendedOnceAFrame) {
    // Twelve half-transparent quads spread over the screen change colour every frame
    // under a veil that stands still, as figures idle in the rooms under a popup: the
    // frames drawn again in a few parts around them show each quad blended once over the
    // ground (a pixel drawn twice would show more of the quad's colour), veiled.
    Texture white(1, 1);
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    struct Rooms : Renderer {
        const Texture* white = nullptr;
        int frames = 0;
        bool red(int which) const { return (frames + which) % 2 == 0; }
        void CollectDraws(std::vector<DrawItem>& out) const override {
            for (int which = 0; which < 12; ++which) {
                const float x = 1 + float(which % 4) * 4, y = 1 + float(which / 4) * 3;
                AddQuad(out, white, red(which) ? Color{1, 0, 0, 0.5f} : Color{0, 0, 1, 0.5f}, x, y, x + 1, y + 1);
            }
            AddQuad(out, white, {0, 0, 0, 0.5f}, 0, 0, 16, 9);
        }
        void Update() override { ++frames; }
    };
    AddGreenGroundCamera();
    auto* rooms = GameObject::Create("Rooms")->AddComponent<Rooms>();
    rooms->white = &white;
    for (int frame = 0; frame < 12; ++frame) {
        const Texture shot = ShotOfNextFrame();
        for (int which = 0; which < 12; ++which) {
            // The centre of the quad, its rows counted up from the bottom (20 pixels a unit).
            const int x = (1 + (which % 4) * 4) * 20 + 10, y = (1 + (which / 4) * 3) * 20 + 10;
            const Color32 got = shot.GetPixel(x, y);
            const bool red = rooms->red(which);
            EXPECT_NEAR(got.r, red ? 64 : 0, 2) << frame << " " << which;
            EXPECT_NEAR(got.g, 64, 2) << frame << " " << which;
            EXPECT_NEAR(got.b, red ? 0 : 64, 2) << frame << " " << which;
        }
    }
}

TEST_F(WindowTest, AVeilFadingOverAKeptSceneShowsTheAlphaOfEachFrameAndTheScenesChangesUnderIt) {
    // A red scene quad, two small quads far apart that turn from blue to yellow, one while
    // the veil of black over them fades in from 0.2 to 0.5, the other once it stands, and
    // a panel moving over the veil, as a popup opens over the hotel: every frame shows
    // the veil at that frame's alpha, once, over the scene and the background, and each
    // small quad in its colour of that frame under it, whether the frame began from the
    // scene kept without the veil or from the frame kept with it.
    Texture scene(160, 140), white(1, 1);
    for (auto& pixel : scene.GetRawTextureData()) pixel = {255, 0, 0, 255};
    scene.Apply();
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    struct Popup : Renderer {
        const Texture *scene = nullptr, *white = nullptr;
        int frames = 0;
        float alpha() const { return std::min(0.5f, 0.1f + 0.1f * float(frames)); }
        // The first small quad turns in the fading veil's third frame, the second in the
        // standing veil's third.
        bool blue(int which) const { return frames < (which == 0 ? 3 : 7); }
        float panelX() const { return float(frames); }
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& under = out.emplace_back();
            under.texture = scene;
            under.corners = {Vector2{1, 1}, {9, 1}, {9, 8}, {1, 8}};
            for (float x : {11.0f, 14.0f}) {
                DrawItem& blinker = out.emplace_back();
                blinker.texture = white;
                blinker.color = blue(x < 12 ? 0 : 1) ? Color{0, 0, 1, 1} : Color{1, 1, 0, 1};
                blinker.corners = {Vector2{x, x < 12 ? 7.0f : 1.0f}, {x + 1, x < 12 ? 7.0f : 1.0f},
                                   {x + 1, x < 12 ? 8.0f : 2.0f}, {x, x < 12 ? 8.0f : 2.0f}};
            }
            DrawItem& dim = out.emplace_back();
            dim.texture = white;
            dim.color = {0, 0, 0, alpha()};
            dim.corners = {Vector2{0, 0}, {16, 0}, {16, 9}, {0, 9}};
            DrawItem& over = out.emplace_back();
            over.texture = white;
            over.color = {0, 1, 1, 1};
            over.corners = {Vector2{panelX(), 3.5f}, {panelX() + 2, 3.5f}, {panelX() + 2, 5.5f}, {panelX(), 5.5f}};
        }
        void Update() override { ++frames; }
    };
    AddGreenGroundCamera();
    auto* popup = GameObject::Create("Popup")->AddComponent<Popup>();
    popup->scene = &scene;
    popup->white = &white;
    // 20 pixels a unit, y up from the bottom of the picture read back: the scene x 20 to
    // 180, y 20 to 160; the changing quads at x 220 to 240, y 140 to 160 and x 280 to
    // 300, y 20 to 40.
    for (int frame = 1; frame <= 10; ++frame) {
        const Texture shot = ShotOfNextFrame();
        const int dimmed = int(std::lround(255 * (1 - popup->alpha())));
        const Color32 red = shot.GetPixel(170, 150), green = shot.GetPixel(260, 90);
        EXPECT_NEAR(red.r, dimmed, 1) << "frame " << frame;
        EXPECT_EQ(red.g, 0) << "frame " << frame;
        EXPECT_NEAR(green.g, dimmed, 1) << "frame " << frame;
        // Where the panel stood the frame before: the veiled scene of this frame.
        const int before = int((popup->panelX() - 1) * 20) + 10;
        if (before > 20 && before < 180) {
            EXPECT_EQ(shot.GetPixel(before, 90), red) << "frame " << frame;
        }
        EXPECT_EQ(shot.GetPixel(int(popup->panelX() * 20) + 10, 90), (Color32{0, 255, 255, 255})) << "frame " << frame;
        for (auto [which, x, y] : {std::tuple{0, 230, 150}, {1, 290, 30}}) {
            const Color32 small = shot.GetPixel(x, y);
            const bool blue = popup->blue(which);
            EXPECT_NEAR(small.b, blue ? dimmed : 0, 1) << "frame " << frame << " at " << x;
            EXPECT_NEAR(small.r, blue ? 0 : dimmed, 1) << "frame " << frame << " at " << x;
        }
    }
}

TEST_F(WindowTest, AFadingVeilOverAMovingFigureShowsEachFrameAsDrawnAfresh) {
    // A red scene with a blue figure that steps a unit (20 pixels) to the right every
    // frame, under a black veil that darkens for a few frames and then stands still, as a
    // win screen pops in over the hotel: the frames that put back the scene kept from
    // under the changing veil, and then with the still veil over it, show along the
    // figure's row the figure where it is now, the veiled scene where it was, each under
    // the veil as it is in that frame.
    Texture scene(160, 140), white(1, 1), figure(1, 1);
    for (auto& pixel : scene.GetRawTextureData()) pixel = {255, 0, 0, 255};
    scene.Apply();
    white.SetPixel(0, 0, {255, 255, 255, 255});
    white.Apply();
    figure.SetPixel(0, 0, {0, 0, 255, 255});
    figure.Apply();
    struct Fading : Renderer {
        const Texture *scene = nullptr, *veil = nullptr, *figure = nullptr;
        float figureX = 0, alpha = 0.1f;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            DrawItem& under = out.emplace_back();
            under.texture = scene;
            under.corners = {Vector2{1, 1}, {9, 1}, {9, 8}, {1, 8}};
            DrawItem& walker = out.emplace_back();
            walker.texture = figure;
            walker.corners = {Vector2{figureX, 4}, {figureX + 1, 4}, {figureX + 1, 5}, {figureX, 5}};
            DrawItem& dim = out.emplace_back();
            dim.texture = veil;
            dim.color = {0, 0, 0, alpha};
            dim.corners = {Vector2{0, 0}, {16, 0}, {16, 9}, {0, 9}};
        }
        void Update() override {
            figureX += 1;
            alpha = std::min(alpha + 0.1f, 0.5f);
        }
    };
    AddGreenGroundCamera();
    auto* fading = GameObject::Create("Fading")->AddComponent<Fading>();
    fading->scene = &scene;
    fading->veil = &white;
    fading->figure = &figure;
    for (int frame = 1; frame <= 7; ++frame) {
        const Texture shot = ShotOfNextFrame();
        const std::uint32_t veil = std::uint32_t(std::lround(fading->alpha * 255)) << 24;
        const int figureLeft = int(std::lround(fading->figureX * 20));
        // Row 90 crosses the figure (y 80 to 100); x 20 to 180 is the scene.
        for (int x = 1; x < 319; ++x) {
            if (std::abs(x - 20) <= 1 || std::abs(x - 180) <= 1 || std::abs(x - figureLeft) <= 1 ||
                std::abs(x - figureLeft - 20) <= 1)
                continue;
            const std::uint32_t under = x >= figureLeft && x < figureLeft + 20 ? 0xff0000ffu
                                        : x > 20 && x < 180                   ? 0xffff0000u
                                                                              : 0xff00ff00u;
            const std::uint32_t expected = Platform::BlendOver(veil, under);
            const Color32 got = shot.GetPixel(x, 90);
            ASSERT_NEAR(got.r, int(expected >> 16 & 0xff), 1) << "frame " << frame << " x " << x;
            ASSERT_NEAR(got.g, int(expected >> 8 & 0xff), 1) << "frame " << frame << " x " << x;
            ASSERT_NEAR(got.b, int(expected & 0xff), 1) << "frame " << frame << " x " << x;
        }
    }
}

TEST_F(WindowTest, WhatAPanelHidesIsLeftOutAndItsSeeThroughRingsShowWhatIsUnder) {
    // A red backdrop, a half-transparent green quad wholly under a panel's opaque middle
    // and a half-transparent blue band from under it out past its right edge; the panel
    // (80 x 80 pixels: a transparent ring 4 wide, a half-transparent white ring 4 wide,
    // an opaque yellow middle) drawn at its size and twice it, in the first frame (a
    // stand-in for the copy at twice its size) and the fourth. Every pixel is what the
    // quads blended one over another give, the rings over the band's blend included.
    Texture backdrop(1, 1), green(1, 1), blue(1, 1), panel(80, 80);
    backdrop.SetPixel(0, 0, {255, 0, 0, 255});
    backdrop.Apply();
    green.SetPixel(0, 0, {0, 255, 0, 128});
    green.Apply();
    blue.SetPixel(0, 0, {0, 0, 255, 128});
    blue.Apply();
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const int ring = std::min({x, y, 79 - x, 79 - y});
            panel.SetPixel(x, y, ring < 4 ? Color32{0, 0, 0, 0} : ring < 8 ? Color32{255, 255, 255, 128} : Color32{255, 255, 0, 255});
        }
    panel.Apply();
    // World units of 20 pixels, y up from the screen's bottom (180 pixels).
    auto quad = [](float left, float top, float right, float bottom) {
        return std::array<Vector2, 4>{Vector2{left / 20, 9 - bottom / 20}, {right / 20, 9 - bottom / 20},
                                      {right / 20, 9 - top / 20}, {left / 20, 9 - top / 20}};
    };
    struct Scene : Renderer {
        std::vector<DrawItem> items;
        void CollectDraws(std::vector<DrawItem>& out) const override { out.insert(out.end(), items.begin(), items.end()); }
    };
    const std::uint32_t red = 0xffff0000, overRed = Platform::BlendOver(0x800000ff, red), yellow = 0xffffff00,
                        white = 0x80ffffff;
    const auto file = ShotFile("hotel-window-panel");
    for (int scale : {1, 2})
        for (int frames : {1, 4}) {
            FrameLoop::Reset();
            auto* cameraObject = GameObject::Create("Camera");
            cameraObject->transform().SetPosition({8, 4.5f, -10});
            auto* camera = cameraObject->AddComponent<Camera>();
            camera->orthographicSize = 4.5f;
            auto* scene = GameObject::Create("Scene")->AddComponent<Scene>();
            auto add = [&](const Texture& texture, std::array<Vector2, 4> corners) {
                DrawItem& item = scene->items.emplace_back();
                item.texture = &texture;
                item.corners = corners;
            };
            add(backdrop, quad(0, 0, 320, 180));
            add(green, quad(74, 50, 94, 74));
            add(blue, quad(90, 40, 250, 150));
            const float size = 80.0f * float(scale);
            add(panel, quad(50, 10, 50 + size, 10 + size));
            window->Run(frames, [&](int n) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));  // time for a copy made aside
                if (n == frames) window->SaveScreenshot(file);
            });
            const Texture shot = LoadImageFile(file);
            std::filesystem::remove(file);
            auto at = [&](int x, int y) {  // y from the top
                const Color32 c = shot.GetPixel(x, 179 - y);
                return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
            };
            const int s = scale;
            const struct {
                const char* what;
                int x;
                std::uint32_t expected;
            } checks[] = {
                {"the opaque middle over the green quad", 84, yellow},
                {"the opaque middle over the band", 92, yellow},
                {"the transparent ring over the backdrop", 50 + 2 * s, red},
                {"the see-through ring over the backdrop", 50 + 6 * s, Platform::BlendOver(white, red)},
                {"the see-through ring over the band", 50 + 74 * s, Platform::BlendOver(white, overRed)},
                {"the transparent ring over the band", 50 + 78 * s, overRed},
                {"the band beyond the panel", 240, overRed},
            };
            for (const auto& check : checks)
                EXPECT_EQ(at(check.x, 60), check.expected & 0xffffff)
                    << check.what << " (x " << check.x << "), at " << scale << " times its size, frame " << frames;
            EXPECT_EQ(at(100, 5), red & 0xffffff) << "above the panel";
            EXPECT_EQ(at(60, 10 + 80 * s + 4), red & 0xffffff) << "below the panel";
        }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true;
#elif defined(__has_feature)
constexpr bool underSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool underSanitizer = false;
#endif

// Windows that pick their own renderer, drawing a few hundred frames of quads. Left
// out of the sanitizer build: the graphics driver's own allocations there (held back
// when freed, a few never freed) are not this program's.
class AcceleratedWindowTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        if (underSanitizer) GTEST_SKIP() << "the graphics driver under the address sanitizer";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        for (auto& pixel : picture.GetRawTextureData()) pixel = {200, 120, 40, 255};
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform().SetPosition({8, 4.5f, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 4.5f;
        GameObject::Create("Quad")->AddComponent<Quad>()->texture = &picture;
    }
    void TearDown() override {
        RenderPhase::SetBackend(nullptr);
        window.reset();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
        Screen::Reset();
        RuntimeTest::TearDown();
    }
    void Open() {
        WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.vsync = false;
        window = std::make_unique<Window>(options);
        RenderPhase::SetBackend(&window->backend());
    }
    // The resident memory in MB, from the system's own count (0 where there is none).
    static long ResidentMegabytes() {
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm) return 0;
        long size = 0, resident = 0;
        const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
        std::fclose(statm);
        return read ? resident * 4 / 1024 : 0;
    }

    struct Quad : Renderer {
        const Texture* texture = nullptr;
        void CollectDraws(std::vector<DrawItem>& out) const override {
            for (int k = 0; k < 200; ++k) {
                DrawItem& item = out.emplace_back();
                item.texture = texture;
                const float x = float(k % 20) * 0.7f, y = float(k / 20) * 0.8f;
                item.corners = {Vector2{x, y}, {x + 3, y}, {x + 3, y + 2}, {x, y + 2}};
            }
        }
    };
    Texture picture{64, 64};
    std::unique_ptr<Window> window;
};

TEST_F(AcceleratedWindowTest, AnOpenGlThatRasterisesOnTheProcessorGivesWayToTheSoftwareRenderer) {
    EXPECT_TRUE(IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareRasteriser("Google SwiftShader"));
    EXPECT_FALSE(IsSoftwareRasteriser("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    Open();
    if (window->graphicsDevice().empty()) GTEST_SKIP() << "no OpenGL here; the " << window->rendererName() << " renderer draws";
    if (IsSoftwareRasteriser(window->graphicsDevice())) {
        EXPECT_EQ(window->rendererName(), "software");
        EXPECT_NE(window->rendererChoice().find(window->graphicsDevice()), std::string::npos) << window->rendererChoice();
    } else {
        EXPECT_NE(window->rendererName(), "software") << window->graphicsDevice();
    }
    window->Run(3);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(AcceleratedWindowTest, FramesDrawnThroughOpenGlDoNotPileUpInMemory) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");  // kept even where it rasterises in software
    Open();
    if (window->rendererName() != "opengl") GTEST_SKIP() << "no OpenGL renderer here";
    window->Run(20);
    const long before = ResidentMegabytes();
    if (before == 0) GTEST_SKIP() << "no count of resident memory here";
    window->Run(300);
    EXPECT_LT(ResidentMegabytes() - before, 15) << "MB more after 300 frames on " << window->graphicsDevice();
}

// A picture 6 wide and 4 high, red above and blue below, written by SDL_image.
std::vector<std::uint8_t> TwoColourPicture(bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    const SDL_Rect lower{0, 2, 6, 2};
    SDL_FillRect(surface, &lower, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    const auto file = std::filesystem::temp_directory_path() /
                      ("hotel-picture-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
    if (jpeg) IMG_SaveJPG(surface, file.string().c_str(), 95);
    else IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    std::vector<std::uint8_t> bytes;
    if (in) {
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) bytes.push_back(std::uint8_t(c));
        std::fclose(in);
    }
    std::filesystem::remove(file);
    return bytes;
}

TEST_F(WindowTest, DownloadedPngAndJpegPicturesShowTheirPixelsWhileTheWindowIsOpen) {
    ASSERT_TRUE(PictureDecoder::HasDecoder());
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        const auto bytes = TwoColourPicture(jpeg);
        ASSERT_FALSE(bytes.empty());
        auto sprite = PictureDecoder::MakeSprite(bytes, 1024, "avatars/downloaded");
        ASSERT_TRUE(sprite);
        ASSERT_TRUE(sprite->texture->HasPixels());
        EXPECT_EQ(sprite->texture->width(), 6);
        EXPECT_EQ(sprite->texture->height(), 4);
        // The texture's rows go from the bottom: blue first, red on top.
        const Color32 bottom = sprite->texture->GetPixel(3, 0), top = sprite->texture->GetPixel(3, 3);
        EXPECT_GT(bottom.b, 200);
        EXPECT_LT(bottom.r, 60);
        EXPECT_GT(top.r, 200);
        EXPECT_LT(top.b, 60);
    }
    std::vector<std::uint8_t> damaged = TwoColourPicture(false);
    damaged.resize(40);  // the header is whole, the pixels are gone
    EXPECT_FALSE(PictureDecoder::MakeSprite(damaged, 1024, "x"));

    RenderPhase::SetBackend(nullptr);
    window.reset();
    EXPECT_FALSE(PictureDecoder::HasDecoder()) << "without the window, pictures keep their size only";
}

}  // namespace
