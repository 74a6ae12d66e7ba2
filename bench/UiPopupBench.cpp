// Popups: opening a wrapped popup (its template and its wrapper's copied, laid out,
// the first frame drawn by SDL's software renderer at 1280 x 720), and the interface's
// frame while that popup stands open over hotel 8 and nothing changes (the canvases
// brought up to date; then also the frame's quads collected, the hotel's included,
// beside the same frame without the popup).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/Constants.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "hotel/HotelScene.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Window.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/SystemPopups.h"

namespace {

using namespace Platform;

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

View::Popups::ErrorPopup& OpenErrorPopup() {
    auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::ErrorPopup>();
    popup.Init(nullptr);
    popup.StartTask();
    return popup;
}

void BM_OpenWrappedPopup(benchmark::State& state) {
    SetConsoleLogEnabled(false);
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);
    auto window = OpenWindow(state);
    if (!window) return;
    std::vector<DrawItem> quads;
    // The templates are read and the pictures and texts uploaded once, as the game
    // finds them when it opens a popup again.
    auto* warm = &OpenErrorPopup();
    Canvas::ForceUpdateCanvases();
    window->backend().DrawFrame(RenderPhase::Collect(), RenderPhase::MainView());
    GameObject::DestroyImmediate(&warm->wrapper->gameObject());
    for (auto _ : state) {
        auto& popup = OpenErrorPopup();
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        window->backend().DrawFrame(quads, RenderPhase::MainView());
        state.PauseTiming();
        GameObject::DestroyImmediate(&popup.wrapper->gameObject());
        FrameLoop::RunFrame(0);  // the ended waits and tweens go
        state.ResumeTiming();
    }
    state.counters["quads"] = double(quads.size());
    FrameLoop::Reset();
}
BENCHMARK(BM_OpenWrappedPopup)->Unit(benchmark::kMillisecond);

// Hotel 8 at level 40's upgrades with the error popup shown over it; its wrapper.
GameObject& OpenOverHotel() {
    static GameObject* wrapper = nullptr;
    if (wrapper) return *wrapper;
    SetConsoleLogEnabled(false);
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);
    static const Core::App app;
    HotelApp::LoadHotelScene(
        8, Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(8, 40)), app);
    wrapper = &OpenErrorPopup().wrapper->gameObject();
    for (int frame = 0; frame < 30; ++frame) FrameLoop::RunFrame(1.0f / 30);  // the show plays to its end
    return *wrapper;
}

void BM_UnchangedInterfaceFrameOverHotel(benchmark::State& state) {
    OpenOverHotel();
    for (auto _ : state) Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_UnchangedInterfaceFrameOverHotel)->Unit(benchmark::kMicrosecond);

// The same frame, the popup shown (1) or not (0): the difference is the popup's share.
void BM_UnchangedFrameCollectedOverHotel(benchmark::State& state) {
    GameObject& wrapper = OpenOverHotel();
    wrapper.SetActive(state.range(0) != 0);
    Canvas::ForceUpdateCanvases();
    std::vector<DrawItem> quads;
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = double(quads.size());
    wrapper.SetActive(true);
}
BENCHMARK(BM_UnchangedFrameCollectedOverHotel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
