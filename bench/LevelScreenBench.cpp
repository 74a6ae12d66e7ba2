// One frame of hotel 8 in the middle of a level, with the in-level screen on top, at
// 1280 x 720 in SDL's software renderer (offscreen): the level plays itself until 14
// guests are in the hotel, then each iteration runs and draws a frame of 1/30 s.
// HOTEL_LEVEL_SCREEN_PICTURE=FILE.png saves the first measured frame (in the language
// of HOTEL_LEVEL_SCREEN_LANG, en by default: en ru de fr es pt it pl); with
// HOTEL_LEVEL_SCREEN_STRIP set the level's briefing strip is shown over it first; with
// HOTEL_LEVEL_SCREEN_LOSE=FRAMES the level's first restriction is taken as failed: the
// screen shows the loss and its restriction notice, FRAMES frames later (15 when not a
// number: half a second into the icon's flight).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/App.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "foundation/texts/NLS.h"
#include "hotel/HotelScene.h"
#include "hotel/LevelLoop.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/Log.h"
#include "platform/math/GlobalRandom.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/time/FrameLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/window/Window.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/notices/RestrictionFailPopup.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/IdleMain.h"

namespace {

constexpr float frameStep = 1.0f / 30.0f;
constexpr int hotelId = 8;
constexpr int levelNum = 40;
constexpr std::size_t guestsWanted = 14;
constexpr int maxWarmUpFrames = 150 * 30;

// What the in-level screen asks of the main controller beyond the do-nothing one: its
// object, the application record, the UI queue, a hotel and tweens that run.
class ScreenMain final : public View::Screen::IdleMain {
public:
    Platform::GameObject& sceneObject() const override { return *object; }
    Core::App& app() const override { return application; }
    Core::UI::UITaskManager& taskManager() const override { return queue; }
    bool hasHotel() const override { return true; }
    Platform::GameObject& appModuleListenersHolder() const override { return *object; }
    Platform::Sequence CreateSequence() override { return Platform::TweenManager::Main().CreateSequence(); }
    Platform::Sequence CreateHotelSequence() override { return Platform::TweenManager::Main().CreateSequence(); }

private:
    mutable Core::App application;
    mutable Core::UI::UITaskManagerImpl queue;
    Platform::GameObject* object = Platform::GameObject::Create("Main");
};

struct Scene {
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<HotelApp::LevelLoop> levels;
    std::unique_ptr<ScreenMain> main;
    View::Screen::HotelGameScreen* screen = nullptr;
    std::size_t guests = 0;
};

Core::Nls::Lang PictureLang() {
    const char* lang = std::getenv("HOTEL_LEVEL_SCREEN_LANG");
    const std::string name = lang ? lang : "en";
    static const char* names[] = {"en", "ru", "de", "fr", "es", "pt", "it", "pl"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i]) return static_cast<Core::Nls::Lang>(i);
    return Core::Nls::Lang::en;
}

Scene& Hotel8WithScreen() {
    // Kept to the process's end: destroyed among the statics, its level would be taken
    // down after the hotel scene it walks on.
    static Scene& scene = *new Scene;
    static bool built = false;
    if (built) return scene;
    built = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Platform::SetConsoleLogEnabled(false);
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Nls::NLS::SetLang(PictureLang());
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    Platform::GlobalRandom::InitState(hotelId);
    Platform::WindowOptions options;
    options.software = true;
    options.vsync = false;
    options.fixedStep = frameStep;
    scene.window = std::make_unique<Platform::Window>(options);
    Platform::RenderPhase::SetBackend(&scene.window->backend());
    static const Core::App app;
    HotelApp::LoadHotelScene(hotelId, Model::Director::Upgrades::ActiveUpgrades(
                                          Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum)),
                             app);
    HotelApp::LevelLoop::Options levelOptions;
    levelOptions.hotelId = hotelId;
    levelOptions.levelNum = levelNum;
    levelOptions.seed = hotelId;
    levelOptions.autoplay = true;
    scene.levels = std::make_unique<HotelApp::LevelLoop>(nullptr, levelOptions);
    scene.main = std::make_unique<ScreenMain>();
    bool screenMade = false;
    for (int frame = 0; frame < maxWarmUpFrames; ++frame) {
        Platform::FrameLoop::RunFrame(frameStep);
        scene.levels->AfterFrame();
        Model::Game::Game* game = scene.levels->game();
        if (!game) continue;
        if (!screenMade && game->isPlaying()) {
            scene.screen = &View::Screen::HotelGameScreen::Create(*scene.main, *game);
            screenMade = true;
        }
        if (game->guests.all.size() >= guestsWanted) break;
    }
    if (scene.screen && std::getenv("HOTEL_LEVEL_SCREEN_STRIP")) {
        scene.screen->ShowLevelBriefingStrip().Forget(Platform::CancelReport::ignore);
        for (int frame = 0; frame < 45; ++frame) {
            Platform::FrameLoop::RunFrame(frameStep);
            scene.levels->AfterFrame();
        }
    }
    Model::Game::Game* game = scene.levels->game();
    if (const char* lose = std::getenv("HOTEL_LEVEL_SCREEN_LOSE"); scene.screen && game && lose) {
        Model::Game::GameGoalsStatus status;
        status.gameOver = true;
        const auto& meta = *game->levelMeta;
        status.noBanishRestrictionFailed = meta.noBanish();
        status.noTrashRestrictionFailed = !meta.noBanish() && meta.noTrash();
        status.noExpireRestrictionFailed = !meta.noBanish() && !meta.noTrash() && meta.noExpire();
        scene.screen->LoseGame(status);
        auto& notice = Core::UI::Pref::PopupWrapper::Create<View::Popups::RestrictionFailPopup>();
        notice.Init(*game, status, {});
        notice.StartTask();
        const int frames = std::atoi(lose) > 0 ? std::atoi(lose) : 15;
        for (int frame = 0; frame < frames; ++frame) {
            Platform::FrameLoop::RunFrame(frameStep);
            scene.levels->AfterFrame();
        }
    }
    if (game) scene.guests = game->guests.all.size();
    return scene;
}

void BM_LevelScreenFrame_Software(benchmark::State& state) {
    Scene& scene = Hotel8WithScreen();
    const char* picture = std::getenv("HOTEL_LEVEL_SCREEN_PICTURE");
    bool saved = picture == nullptr;
    for (auto _ : state) {
        scene.window->PollEvents();
        Platform::FrameLoop::RunFrame(frameStep);
        scene.levels->AfterFrame();
        scene.window->Present();
        if (!saved) {
            scene.window->SaveScreenshot(picture);
            saved = true;
        }
    }
    state.counters["guests"] = double(scene.guests);
}

}  // namespace

BENCHMARK(BM_LevelScreenFrame_Software)->Unit(benchmark::kMillisecond);
