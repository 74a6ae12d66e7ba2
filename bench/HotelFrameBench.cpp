// One frame of hotel 8 in the middle of a full level at 1280 x 720: the level plays
// itself (autoplay) for 40 s of game time first, so the hotel holds its guests,
// heroes, bubbles and timers, then each iteration runs a frame of 1/30 s. "Headless"
// collects and sorts the frame's quads; "Software" also draws them with SDL's
// software renderer in an offscreen window and shows the frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "common/App.h"
#include "common/Constants.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "hotel/HotelScene.h"
#include "hotel/LevelLoop.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/math/GlobalRandom.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/time/FrameLoop.h"
#include "platform/window/Window.h"

namespace {

constexpr float frameStep = 1.0f / 30.0f;
constexpr int warmUpFrames = 40 * 30;

struct Level {
    std::unique_ptr<Platform::Window> window;
    Platform::HeadlessRenderBackend headless;
    std::unique_ptr<HotelApp::LevelLoop> levels;
};

Level& Hotel8(bool software) {
    static Level level;
    static bool built = false;
    if (!built) {
        built = true;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Platform::SetConsoleLogEnabled(false);
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
        Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
        Platform::GlobalRandom::InitState(8);
        Platform::WindowOptions options;
        options.software = true;
        options.vsync = false;
        options.fixedStep = frameStep;
        level.window = std::make_unique<Platform::Window>(options);
        Platform::RenderPhase::SetBackend(&level.headless);
        static const Core::App app;
        HotelApp::LoadHotelScene(8, Model::Director::Upgrades::ActiveUpgrades(
                                        Model::GameData::Upgrades::GetRecommendUpgrades(8, 40)),
                                 app);
        HotelApp::LevelLoop::Options levelOptions;
        levelOptions.hotelId = 8;
        levelOptions.levelNum = 40;
        levelOptions.seed = 8;
        levelOptions.autoplay = true;
        level.levels = std::make_unique<HotelApp::LevelLoop>(nullptr, levelOptions);
        for (int frame = 0; frame < warmUpFrames; ++frame) {
            Platform::FrameLoop::RunFrame(frameStep);
            level.levels->AfterFrame();
        }
    }
    Platform::RenderPhase::SetBackend(software ? &level.window->backend() : &level.headless);
    return level;
}

void Frame(benchmark::State& state, bool software) {
    Level& level = Hotel8(software);
    for (auto _ : state) {
        level.window->PollEvents();
        Platform::FrameLoop::RunFrame(frameStep);
        level.levels->AfterFrame();
        if (software) level.window->Present();
    }
    if (auto* game = level.levels->game()) state.counters["guests"] = double(game->guests.all.size());
    if (!software) state.counters["quads"] = double(level.headless.lastFrame.size());
}

void BM_Hotel8Frame_Headless(benchmark::State& state) { Frame(state, false); }
void BM_Hotel8Frame_Software(benchmark::State& state) { Frame(state, true); }

}  // namespace

BENCHMARK(BM_Hotel8Frame_Headless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hotel8Frame_Software)->Unit(benchmark::kMillisecond);
