// The hotel view's frame: hotel 8 at level 40's upgrades with the HUD of a player in
// hotel 8 over it (panes, chapter bar, play button, side buttons), drawn by SDL's
// software renderer at 1280 x 720, as the window draws a frame in which the HUD's
// numbers and timers may change; beside it the same frame without the HUD.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/Constants.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "foundation/texts/NLS.h"
#include "hotel/HotelScene.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Window.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/PreviewMain.h"

namespace {

using namespace Platform;

struct HudOverHotel {
    std::unique_ptr<Window> window;
    GameObject* screen = nullptr;
};

HudOverHotel& Open(benchmark::State& state) {
    static HudOverHotel opened;
    if (opened.window) return opened;
    SetConsoleLogEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.software = true;
    options.vsync = false;
    try {
        opened.window = std::make_unique<Window>(options);
    } catch (const WindowError& e) {
        state.SkipWithError(e.what());
        return opened;
    }
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);

    // A player at level 40 of hotel 8.
    static View::Screen::PreviewMain main(8, 40);
    HotelApp::LoadHotelScene(
        8, Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(8, 40)),
        main.app());
    opened.screen = &View::Screen::HotelViewScreen::Create(main).gameObject();
    for (int frame = 0; frame < 30; ++frame) FrameLoop::RunFrame(1.0f / 30);
    return opened;
}

// The frame with the HUD (1) or without it (0): the canvases brought up to date, the
// quads collected and drawn.
void BM_HotelViewFrame(benchmark::State& state) {
    HudOverHotel& hud = Open(state);
    if (!hud.window) return;
    hud.screen->SetActive(state.range(0) != 0);
    std::vector<DrawItem> quads;
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0f / 60);
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        hud.window->backend().DrawFrame(quads, RenderPhase::MainView());
    }
    state.counters["quads"] = double(quads.size());
    hud.screen->SetActive(true);
}
BENCHMARK(BM_HotelViewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
