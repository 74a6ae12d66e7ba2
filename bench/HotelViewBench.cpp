// The hotel view's frame: hotel 8 at level 40's upgrades with the HUD of a player in
// hotel 8 over it (panes, chapter bar, play button, side buttons), drawn by SDL's
// software renderer at 1280 x 720, as the window draws a frame in which the HUD's
// numbers and timers may change; beside it the same frame without the HUD.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "foundation/texts/NLS.h"
#include "hotel/HotelScene.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/CustomLevelStart.h"
#include "platform/Log.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Window.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/HotelViewScreen.h"

namespace {

using namespace Platform;

// What the screen asks of the main controller: the app, the queue, the play button.
class BenchMain final : public Core::Main {
public:
    explicit BenchMain(Core::App& app) : record(app) {}
    Core::UI::UITaskManagerImpl queue;

    GameObject& sceneObject() const override { return *holder; }
    Core::App& app() const override { return record; }
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    View::Screen::HotelViewScreen* hotelViewScreen() const override { return nullptr; }
    bool hasHotelViewScreen() const override { return false; }
    View::Screen::HotelGameScreen* hotelGameScreen() const override { return nullptr; }
    Model::Game::Game* game() const override { return nullptr; }
    World::Hotel::Hotels::HotelObj* hotel() const override { return nullptr; }
    bool hasHotel() const override { return false; }
    bool pause() const override { return false; }
    GameObject& appModuleListenersHolder() const override { return *holder; }
    Signal<>& onAppModuleUpdate() override { return update; }
    Task<void> StartApp(std::function<void()>) override { return CompletedTask(); }
    Task<void> HotelIntroAnim() override { return CompletedTask(); }
    void StartButtonClicked() override {}
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>,
                                                         bool) override {
        std::abort();
    }
    void ShowStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>, bool) override {}
    Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override { return CompletedTask(); }
    Task<void> StartPlayerLevel(Core::PlayerLevelStart) override { return CompletedTask(); }
    Task<void> StartPlayerLevel2(Core::PlayerLevelStart, std::optional<Model::Level::CustomLevelStart>) override {
        return CompletedTask();
    }
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart&) override {}
    Task<void> StartCustomLevel(Model::Level::CustomLevelStart) override { return CompletedTask(); }
    void AskExitLevel() override {}
    void LevelWin() override {}
    void LevelLoseButMayRecover() override {}
    void ScenarioCreationFailed() override {}
    Task<void> AdmFinishLevelAndExitToViewScreen() override { return CompletedTask(); }
    Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades&) override {
        return CompletedTask();
    }
    void RestartApp() override {}
    Task<void> SwitchHotel(int32_t, Core::SwitchHotelContext) override { return CompletedTask(); }
    Sequence CreateSequence() override { return {}; }
    Sequence CreateHotelSequence() override { return {}; }
    Task<void> WaitForSecondsTask(float) override { return CompletedTask(); }

private:
    Core::App& record;
    GameObject* holder = GameObject::Create("Main");
    Signal<> update;
};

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

    static auto app = std::make_shared<Core::App>();
    static auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
    auto player = std::make_shared<Model::Players::Player>("bench");
    player->progress.hotels.AdmUnlockHotel(8);
    player->progress.hotels.currentHotelId = 8;
    player->progress.hotels.GetCurrentPlayerHotel().level = 40;
    player->progress.hotels.GetCurrentPlayerHotel().chapterLevel = 40;
    app->playerProxy->SetPlayer(player);
    app->shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app->playerProxy);
    static BenchMain main(*app);

    HotelApp::LoadHotelScene(
        8, Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(8, 40)), *app);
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
