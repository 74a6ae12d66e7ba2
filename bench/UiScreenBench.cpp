// An interface screen of 300 elements (100 tiles of a grid, each a sliced tile, an
// icon and a text): laid out from scratch and drawn at 1280 x 720 by SDL's software
// renderer; then a frame where nothing changed (the canvases brought up to date and
// the quads collected), with and without drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

namespace {

using namespace Platform;

// BuildScreen assembles a canvas with a grid of tiles out of Make and Rect, and three benchmarks
// time what follows: layout, collecting the quads and, in two of them, drawing. In each,
// ForceUpdateCanvases comes before Collect, so that the quads reflect the finished layout. Rect
// depends on Make creating rect transforms, since a failed dynamic_cast to a reference throws
// std::bad_cast. The quads vector is cleared rather than recreated for each frame, so its storage
// is reused.
RectTransform& Rect(GameObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }

// A null parent makes a root object. The caller gets a plain reference and removes the object
// through GameObject::DestroyImmediate.
GameObject& Make(std::string name, GameObject* parent) {
    return *GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr, TransformKind::rect);
}

// The screen's root; 300 graphics below it.
GameObject& BuildScreen() {
    GameObject& canvas = Make("Screen", nullptr);
    canvas.AddComponent<Canvas>();
    GameObject& grid = Make("Grid", &canvas);
    Rect(grid).SetAnchorMin({0, 0});
    Rect(grid).SetAnchorMax({1, 1});
    // With the anchors at opposite corners the size is relative to the parent: 40 units less than
    // the canvas each way.
    Rect(grid).SetSizeDelta({-40, -40});
    auto* layout = grid.AddComponent<GridLayoutGroup>();
    // Ten columns take 10 * 118 + 9 * 6 = 1234 units, which fits the 1240 left of a canvas 1280
    // units wide.
    layout->cellSize = {118, 64};
    layout->spacing = {6, 6};
    layout->constraint = GridLayoutGroup::Constraint::fixedColumnCount;
    layout->constraintCount = 10;
    const char* icons[] = {"coin1", "coin2", "gem", "token"};
    for (int i = 0; i < 100; ++i) {
        GameObject& tile = Make("Tile" + std::to_string(i), &grid);
        auto* image = tile.AddComponent<Image>();
        image->sprite = "ui_tile";
        image->type = ImageType::sliced;
        image->border = {20, 20, 20, 20};
        GameObject& icon = Make("Icon", &tile);
        Rect(icon).SetAnchorMin({0, 0.5f});
        Rect(icon).SetAnchorMax({0, 0.5f});
        Rect(icon).SetSizeDelta({44, 44});
        Rect(icon).SetAnchoredPosition({30, 0});
        // The four pictures take turns: tile 5 gets icons[1], coin2. Each is used by 25 tiles.
        icon.AddComponent<Image>()->sprite = icons[i % 4];
        GameObject& label = Make("Label", &tile);
        Rect(label).SetAnchorMin({0, 0});
        Rect(label).SetAnchorMax({1, 1});
        // Leaves room for the icon. With centred pivots in a tile 118 wide, the icon spans 8 to
        // 52, and the label is 58 wide around 59 + 26 = 85, so it spans 56 to 114.
        Rect(label).SetSizeDelta({-60, 0});
        Rect(label).SetAnchoredPosition({26, 0});
        auto* text = label.AddComponent<Text>();
        // Every label differs, from 25 on the first tile to 2500 on the last, so no text can stand
        // in for another.
        text->text = "<b>" + std::to_string((i + 1) * 25) + "</b> coins";
        text->fontSize = 18;
        text->color = {0.35f, 0.23f, 0.1f, 1};
        text->bestFit = true;
        text->minFontSize = 10;
        text->maxFontSize = 18;
    }
    return canvas;
}

// On a WindowError the benchmark is marked as skipped and null is returned, so callers must return
// before using the window. Other exceptions pass through.
std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.software = true;
    options.vsync = false;
    try {
        return std::make_unique<Window>(options);
    } catch (const WindowError& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_UiLayoutAndDrawFromScratch(benchmark::State& state) {
    Screen::SetSize(1280, 720);
    auto window = OpenWindow(state);
    if (!window) return;
    std::vector<DrawItem> quads;
    // The tiles' pictures and texts are uploaded once, as a screen shown again finds them.
    GameObject* warm = &BuildScreen();
    Canvas::ForceUpdateCanvases();
    window->backend().DrawFrame(RenderPhase::Collect(), RenderPhase::MainView());
    GameObject::DestroyImmediate(warm);
    for (auto _ : state) {
        // Building the objects is left out of the time; what is timed is their first layout, the
        // collecting and the drawing.
        state.PauseTiming();
        GameObject& screen = BuildScreen();
        state.ResumeTiming();
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        window->backend().DrawFrame(quads, RenderPhase::MainView());
        state.PauseTiming();
        // Removed in every iteration, so that the next one does not lay out and draw the earlier
        // screens too.
        GameObject::DestroyImmediate(&screen);
        state.ResumeTiming();
    }
    state.counters["quads"] = double(quads.size());
    FrameLoop::Reset();
}
BENCHMARK(BM_UiLayoutAndDrawFromScratch)->Unit(benchmark::kMillisecond);

void BM_UiUnchangedFrame(benchmark::State& state) {
    Screen::SetSize(1280, 720);
    BuildScreen();
    Canvas::ForceUpdateCanvases();
    std::vector<DrawItem> quads;
    // Fills the vector once before the timing, so that the loop does not pay for its growth.
    RenderPhase::Collect(quads);
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        // Keeps the compiler from dropping the collected result, which nothing else in the loop
        // reads.
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = double(quads.size());
    FrameLoop::Reset();
}
BENCHMARK(BM_UiUnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_UiUnchangedFrameDrawn(benchmark::State& state) {
    Screen::SetSize(1280, 720);
    auto window = OpenWindow(state);
    // Checked before the screen is built, so a failed window leaves no canvas behind for other
    // benchmarks.
    if (!window) return;
    BuildScreen();
    std::vector<DrawItem> quads;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        window->backend().DrawFrame(quads, RenderPhase::MainView());
    }
    // The count of the last frame, not a sum over the iterations.
    state.counters["quads"] = double(quads.size());
    FrameLoop::Reset();
}
BENCHMARK(BM_UiUnchangedFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
