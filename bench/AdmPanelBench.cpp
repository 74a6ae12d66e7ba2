// What the admin panel adds to a frame: the hotel view of hotel 1 with its HUD, drawn
// by SDL's software renderer at 1280 x 720, without the panel (0), with the panel on
// its "Main" tab (1), and on its "Achievements" tab, its longest list (7, for the tab
// index 6). The panel's GUI pass runs in the frame and its triangles are drawn over it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "admin/AdmPopup.h"
#include "admin/AdmPopupState.h"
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
#include "platform/device/DataFolder.h"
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

struct HotelView {
    std::unique_ptr<Window> window;
    std::unique_ptr<View::Screen::PreviewMain> main;
};

HotelView& Open(benchmark::State& state) {
    static HotelView opened;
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
    const auto folder = std::filesystem::temp_directory_path() / "hotel-adm-bench";
    std::filesystem::create_directories(folder);
    DataFolder::SetPath(folder.string());
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Screen::SetSize(1280, 720);
    opened.main = std::make_unique<View::Screen::PreviewMain>(1, 10);
    HotelApp::LoadHotelScene(
        1, Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(1, 10)),
        opened.main->app());
    View::Screen::HotelViewScreen::Create(*opened.main);
    for (int frame = 0; frame < 30; ++frame) FrameLoop::RunFrame(1.0f / 30);
    return opened;
}

void BM_AdmPanelFrame(benchmark::State& state) {
    HotelView& view = Open(state);
    if (!view.window) return;
    std::shared_ptr<View::Adm::AdmPopup> panel;
    if (state.range(0) > 0) {
        View::Adm::AdmPopupState{int(state.range(0)) - 1}.Save();
        panel = std::make_shared<View::Adm::AdmPopup>(view.main->app(), *view.main,
                                                      [](auto work) { work([] {}); });
        panel->StartTask();
    }
    std::vector<DrawItem> quads;
    using Clock = std::chrono::steady_clock;
    Clock::duration update{}, draw{};
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameLoop::RunFrame(1.0f / 60);
        Canvas::ForceUpdateCanvases();
        quads.clear();
        RenderPhase::Collect(quads);
        const auto updated = Clock::now();
        view.window->backend().DrawFrame(quads, RenderPhase::MainView());
        update += updated - start;
        draw += Clock::now() - updated;
    }
    // Where the frame's time goes: the update with the GUI pass, and the drawing.
    const double frames = double(state.iterations());
    state.counters["update_ms"] = std::chrono::duration<double, std::milli>(update).count() / frames;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draw).count() / frames;
    if (panel) panel->HideAndClose();
}
BENCHMARK(BM_AdmPanelFrame)->Arg(0)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
