// One frame of hotel 1's level with the in-level screen on top, at 1280 x 720 in SDL's
// software renderer (offscreen), without and with the tutorial overlay open over it: a
// step of the first-level lesson with its shade, cut-outs, speaker and balloon. The
// level plays itself until three guests are in the hotel; each iteration runs and draws
// a frame of 1/30 s. HOTEL_TUTORIAL_PICTURE=FILE.png saves the first frame with the
// overlay (in the language of HOTEL_TUTORIAL_LANG, en by default: en ru de fr es pt it
// pl), showing the lesson's step HOTEL_TUTORIAL_STEP (2, 3, 4, 7, 8, 9, 11, 12, 13, 14;
// 4 by default).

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
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/tween/TweenManager.h"
#include "platform/window/Window.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/IdleMain.h"
#include "ui/screens/HotelGameScreen.h"

namespace {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlay;
using View::Components::TutorialKit::TutorialOverlayOptions;

// Two benchmarks time frames of one level that Hotel1WithScreen builds on first use and both then
// share. Frame is the timed unit: it polls events, runs the frame loop, lets the level follow and
// presents. RunFrames does only the two middle steps, to warm the level up and to let the overlay
// come and go outside the timing. The level plays on from one benchmark to the next, so each run
// starts from the state the last one left.
constexpr float frameStep = 1.0f / 30.0f;
constexpr int hotelId = 1;
constexpr int levelNum = 1;
constexpr std::size_t guestsWanted = 3;
// 4500 frames, which is 150 s of game time at 30 frames a second. It bounds the warm-up when the
// wanted number of guests is not reached.
constexpr int maxWarmUpFrames = 150 * 30;

// What the in-level screen asks of the main controller, and nothing more.
class ScreenMain final : public View::Screen::IdleMain {
public:
    Platform::GameObject& sceneObject() const override { return *object; }
    Core::App& app() const override { return application; }
    Core::UI::UITaskManager& taskManager() const override { return queue; }
    bool hasHotel() const override { return true; }
    Platform::GameObject& appModuleListenersHolder() const override { return *object; }
    // Both kinds of sequence come from the same tween manager, so hotel sequences are not kept
    // apart from the interface's here.
    Platform::Sequence CreateSequence() override { return Platform::TweenManager::Main().CreateSequence(); }
    Platform::Sequence CreateHotelSequence() override { return Platform::TweenManager::Main().CreateSequence(); }

private:
    // Mutable, because the const accessors above hand out non-const references to these members.
    mutable Core::App application;
    mutable Core::UI::UITaskManagerImpl queue;
    // One object serves both as the scene object and as the holder of the module listeners.
    Platform::GameObject* object = Platform::GameObject::Create("Main");
};

struct Scene {
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<HotelApp::LevelLoop> levels;
    std::unique_ptr<ScreenMain> main;
    // Not owned, and null until the warm-up sees the game playing.
    View::Screen::HotelGameScreen* screen = nullptr;
};

// The position in names is cast straight to Lang, so the list must keep the enum's order: "de" is
// at index 2 and becomes Lang 2. The match is exact, so an unset variable, an unknown code or "DE"
// gives English.
Core::Nls::Lang PictureLang() {
    const char* lang = std::getenv("HOTEL_TUTORIAL_LANG");
    const std::string name = lang ? lang : "en";
    static const char* names[] = {"en", "ru", "de", "fr", "es", "pt", "it", "pl"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i]) return static_cast<Core::Nls::Lang>(i);
    return Core::Nls::Lang::en;
}

// The first-level lesson's overlays, by step.
TutorialOverlayOptions LessonStep(int step) {
    using Core::Nls::TextId0;
    // For steps that end when the player taps the highlighted element; bubble below leaves the
    // exit rule and the options after it at the constructor's defaults.
    const auto pointing = [](const char* key, std::vector<HighlightElemId> at, Avatar avatar, AvatarPlace place) {
        return TutorialOverlayOptions(TextId0(std::string(key)), std::move(at), avatar, place, ExitRule::tapOnElement,
                                      std::nullopt, true);
    };
    const auto bubble = [](const char* key, std::vector<HighlightElemId> at, Avatar avatar, AvatarPlace place) {
        return TutorialOverlayOptions(TextId0(std::string(key)), std::move(at), avatar, place);
    };
    // The case labels are the lesson's step numbers, not the numbers in the text keys: step 7
    // shows text 01.06 and step 11 text 01.09.
    switch (step) {
        case 2: return bubble("Tutor.01.01.level1.helloBubble.zidudi.text", {}, Avatar::zidudi, AvatarPlace::MiddleCenter);
        case 3:
            return pointing("Tutor.01.02.level1.checkInTutor.zidudi.text1",
                            {HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn}, Avatar::zidudi,
                            AvatarPlace::MiddleLeft);
        case 7:
            return bubble("Tutor.01.06.level1.helloBubble.zev.text",
                          {HighlightElemId::characterZev, HighlightElemId::hotelSecondRoomPlace}, Avatar::zev,
                          AvatarPlace::UpperCenter);
        case 8:
            return pointing("Tutor.01.07.level1.soapTutor.zev.text1", {HighlightElemId::hotelLaundryPlace}, Avatar::zev,
                            AvatarPlace::LowerRight);
        case 9:
            return pointing("Tutor.01.08.level1.soapTutor.zev.text2", {HighlightElemId::hotelSecondRoomPlace},
                            Avatar::zev, AvatarPlace::MiddleRight);
        case 11: return bubble("Tutor.01.09.level1.soapBubble.zev.text", {}, Avatar::zev, AvatarPlace::MiddleCenter);
        case 12:
            return bubble("Tutor.01.10.level1.mainObjectivePanelBuble.zidudi.text",
                          {HighlightElemId::uiGameScreenGoalSlider}, Avatar::zidudi, AvatarPlace::MiddleCenter);
        case 13:
            return bubble("Tutor.01.11.level1.guestsPanelBubble.zidudi.text", {HighlightElemId::uiGameScreenGuestCount},
                          Avatar::zidudi, AvatarPlace::MiddleCenter);
        case 14: return bubble("Tutor.01.12.level1.gameBubble.zidudi.text", {}, Avatar::zidudi, AvatarPlace::MiddleCenter);
        // Step 4 has no case of its own and lands here, as does any number not listed, such as 5
        // or 10.
        default:
            return pointing("Tutor.01.03.level1.checkInTutor.zidudi.text2", {HighlightElemId::hotelSecondRoomPlace},
                            Avatar::zidudi, AvatarPlace::MiddleRight);
    }
}

// Advances the game without polling events or presenting. AfterFrame has to follow each RunFrame,
// as in Frame, so that the level keeps pace with the frame loop.
void RunFrames(Scene& scene, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Platform::FrameLoop::RunFrame(frameStep);
        scene.levels->AfterFrame();
    }
}

// The first call does the whole set-up and the warm-up; later calls return the same scene at once,
// so settings read here, such as the language, hold for both benchmarks.
Scene& Hotel1WithScreen() {
    // Kept to the process's end: its window and level outlive the benchmarks' statics.
    static Scene& scene = *new Scene;
    static bool built = false;
    if (built) return scene;
    built = true;
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Platform::SetConsoleLogEnabled(false);
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Nls::NLS::SetLang(PictureLang());
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    View::Popups::RegisterSystemPopups();
    // A fixed seed, and the same one in the level's options below, so that runs start from the
    // same random state.
    Platform::GlobalRandom::InitState(hotelId);
    Platform::WindowOptions options;
    options.software = true;
    options.vsync = false;
    options.fixedStep = frameStep;
    scene.window = std::make_unique<Platform::Window>(options);
    // The render phase is given a pointer into the window, which is why the window must outlive
    // every later frame.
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
    // Each pass runs one frame and then looks at the level. Passes without a game yet also count
    // towards the limit. The screen is made once, on the first frame that finds the game playing,
    // and the loop goes on until enough guests are in.
    for (int frame = 0; frame < maxWarmUpFrames; ++frame) {
        RunFrames(scene, 1);
        Model::Game::Game* game = scene.levels->game();
        if (!game) continue;
        if (!screenMade && game->isPlaying()) {
            scene.screen = &View::Screen::HotelGameScreen::Create(*scene.main, *game);
            screenMade = true;
        }
        if (game->guests.all.size() >= guestsWanted) break;
    }
    return scene;
}

void Frame(Scene& scene) {
    scene.window->PollEvents();
    Platform::FrameLoop::RunFrame(frameStep);
    scene.levels->AfterFrame();
    scene.window->Present();
}

void BM_Hotel1Frame_Software(benchmark::State& state) {
    Scene& scene = Hotel1WithScreen();
    for (auto _ : state) Frame(scene);
}

void BM_Hotel1FrameWithTutorialOverlay_Software(benchmark::State& state) {
    Scene& scene = Hotel1WithScreen();
    const char* step = std::getenv("HOTEL_TUTORIAL_STEP");
    // atoi gives 0 for text that is not a number, which LessonStep turns into the default step.
    auto task = TutorialOverlay::Show(LessonStep(step ? std::atoi(step) : 4));
    // 30 frames of 1/30 s are one second of game time, spent before the timed loop begins.
    RunFrames(scene, 30);  // faded in
    const char* picture = std::getenv("HOTEL_TUTORIAL_PICTURE");
    // Without a picture path this starts out true, so the loop never saves. With one, the save
    // falls in the first iteration, after Frame has presented the overlay. The flag is local: when
    // the library calls this function again with another iteration count, the file is written
    // again.
    bool saved = picture == nullptr;
    for (auto _ : state) {
        Frame(scene);
        if (!saved) {
            scene.window->SaveScreenshot(picture);
            saved = true;
        }
    }
    // The library may call this function several times, so the overlay is taken down and given a
    // second of frames to go before the next call shows it anew.
    TutorialOverlay::Hide();
    RunFrames(scene, 30);
}

}  // namespace

BENCHMARK(BM_Hotel1Frame_Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hotel1FrameWithTutorialOverlay_Software)->Unit(benchmark::kMillisecond);
