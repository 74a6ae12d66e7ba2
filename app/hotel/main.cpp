// The game: opens the window on the player's current hotel and plays its levels.
//
//   hotel [--software] [--seed S] [--autoplay] [--clicks FILE [--second-chances N]] [--one-level]
//         [--server URL | --offline]
//         [--hotel H [--level L]] [--screenshot FILE.png --frames N [--draw-list FILE]]
//         [--frame-times FILE]
//
// Without --hotel the player is loaded as the game starts (the loading screen, the
// player through the sync manager from the local file and the game server, the
// hotel), and the main controller opens the hotel view on the player's hotel; its play
// button runs a level through the level road and back. --clicks taps that button and
// plays the level with a tap script, answering the level road's popups (RoadScript.h). With --autoplay or --one-level the player's own
// levels are played by the level loop without the hotel view, and the player is saved
// after each (autoplay raises each level's upgrades to the recommended tiers). The game server is hotel-server,
// started beside the game on loopback with its file in the data folder, unless --server names another;
// --offline (or the no-server-sync flag file) plays from the local file alone. With --hotel a level of that hotel (20 unless --level)
// is shown at its recommended upgrades, playing itself unless --clicks drives it, and
// nothing is saved. A tap script's targets are clicked with the mouse at their level times. --screenshot draws N frames, saves the last one and exits; with
// --screenshot or --clicks each frame is 1/30 s of game time, however fast it draws
// (with SDL_VIDEODRIVER=offscreen neither needs a display). --draw-list writes the
// last frame's draw list as text too; with --hotel and --seed the engine's random
// source is seeded as well, so the same frames come again. --frame-times FILE writes
// how long each frame took to run and draw, the program's work after it included, one
// line a frame naming what it showed; its frames are 1/60 s of game time drawn one
// after another without waiting for the screen, so a level's longest frames show
// however fast the machine draws.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/App.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "foundation/engine/InteractsInputGate.h"
#include "foundation/engine/SafeAreaProxy.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "hotel/ClickTargets.h"
#include "hotel/FrameShown.h"
#include "hotel/FrameTimes.h"
#include "hotel/HotelScene.h"
#include "hotel/HotelView.h"
#include "hotel/LevelLoop.h"
#include "hotel/PlayerSession.h"
#include "hotel/RoadScript.h"
#include "hotel/Startup.h"
#include "common/Main.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlow.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/headless/LevelTapScript.h"
#include "platform/Log.h"
#include "platform/math/GlobalRandom.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/render/DrawList.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace {

using Tap = Model::Game::LevelTapScript::Tap;

constexpr float recordedFrameStep = 1.0f / 30.0f;
constexpr float timedFrameStep = 1.0f / 60.0f;
constexpr int showcaseLevel = 20;

struct Options {
    std::optional<int> hotel;
    std::optional<int> level;
    std::optional<int> seed;
    bool autoplay = false;
    bool oneLevel = false;
    bool software = false;
    bool offline = false;
    std::optional<std::string> server;
    std::string clicksFile;
    std::string screenshot;
    std::string drawList;
    std::string frameTimes;
    int frames = 1;
    int secondChances = 0;
};

constexpr const char* help =
    "usage: hotel [--software] [--seed S] [--autoplay] [--clicks FILE [--second-chances N]] [--one-level]\n"
    "             [--server URL | --offline]\n"
    "             [--hotel H [--level L]] [--screenshot FILE.png --frames N [--draw-list FILE]]\n"
    "             [--frame-times FILE]\n"
    "\n"
    "Loads the player and opens the hotel view on the player's hotel. The player is loaded\n"
    "through the game server: hotel-server, started beside the game on a free loopback port\n"
    "with its file in the data folder (server.sqlite), and stopped when the game ends.\n"
    "\n"
    "--autoplay             the player's levels play themselves, one after another, saving\n"
    "                       the player after each; each with at least the tiers it\n"
    "                       recommends, since the plan it replays is made for them.\n"
    "--one-level            plays one of the player's levels, then ends.\n"
    "--clicks FILE          taps play on the hotel view and plays the player's level, clicking\n"
    "                       the targets of a tap script at their level times; continues from\n"
    "                       the win screen and ends back in the hotel view; a lost level\n"
    "                       gives up its second chance and closes the lose popup. The\n"
    "                       routines open no popup by themselves meanwhile.\n"
    "--second-chances N     with --clicks, takes the second chance of a lost level up to N\n"
    "                       times before giving up.\n"
    "                       --autoplay and --one-level play the levels without the hotel view;\n"
    "                       --one-level and --clicks with the player's own upgrades.\n"
    "--hotel H [--level L]  shows level L (20 by default) of hotel H at its recommended\n"
    "                       upgrades instead, playing itself; nothing is saved.\n"
    "--server URL           plays against that game server instead.\n"
    "--offline              plays from the local player file alone (as the data folder's\n"
    "                       no-server-sync flag file does); nothing is uploaded.\n"
    "--screenshot FILE.png --frames N\n"
    "                       draws N frames, saves the last one and exits.\n"
    "--draw-list FILE       with --screenshot, writes the last frame's draw list as text.\n"
    "--frame-times FILE     writes how long each frame took and what it showed (frames of\n"
    "                       1/60 s drawn without waiting for the screen).\n"
    "--seed S               the level's seed; with --hotel the engine's random source too.\n"
    "--software             draws with the software renderer.\n"
    "With --screenshot or --clicks each frame is 1/30 s of game time, however fast it\n"
    "draws (with SDL_VIDEODRIVER=offscreen neither needs a display).\n"
    "Exit code: 0 when done, 1 when the game failed, 2 for wrong arguments.\n";

int Usage(const char* message) {
    std::fprintf(stderr,
                 "hotel: %s\nusage: hotel [--software] [--seed S] [--autoplay] [--clicks FILE [--second-chances N]] [--one-level]\n"
                 "             [--hotel H [--level L]] [--screenshot FILE.png --frames N [--draw-list FILE]]\n"
                 "             [--frame-times FILE]\n",
                 message);
    return 2;
}

void WriteDrawList(const std::string& path, const std::vector<Platform::DrawItem>& items) {
    std::ofstream out(path, std::ios::binary);
    out << Platform::DrawListText(items);
    if (!out) throw std::runtime_error("cannot write the draw list " + path);
}

// When the program started, for the time to its first drawn frame.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

int Run(const Options& options) {
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    Core::Utils::Engine::AnimationTools::RegisterStateMachineTriggers();
    Core::Utils::Engine::InteractsInputGate::Install();
    Core::Utils::SafeAreaProxy::Install();
    View::Popups::ConnectionErrorPopup::Install();
    // A failed save shows the disk-full popup; an error inside a popup's work, the error popup.
    View::Popups::DiskIsFullPopup::Install();
    View::Popups::ErrorPopup::Install();

    if (options.hotel && options.seed) Platform::GlobalRandom::InitState(uint32_t(*options.seed));
    int hotelId = options.hotel.value_or(0);
    std::vector<Tap> clicks;
    if (!options.clicksFile.empty()) {
        if (auto problem = Model::Game::LevelTapScript::Read(options.clicksFile, clicks))
            throw std::runtime_error(*problem);
    }

    // An empty script plays on through the lessons alone.
    const bool scriptedClicks = !options.clicksFile.empty();
    const bool recorded = !options.screenshot.empty() || scriptedClicks;
    Platform::WindowOptions windowOptions;
    windowOptions.software = options.software;
    const bool timed = !options.frameTimes.empty();
    windowOptions.vsync = !recorded && !timed;
    windowOptions.fixedStep = recorded ? recordedFrameStep : timed ? timedFrameStep : 0;
    HotelApp::FrameTimes frameTimes;
    Platform::Window window(windowOptions);
    std::fprintf(stderr, "hotel: %s\n", window.rendererChoice().c_str());
    View::Popups::AppQuit::Set([&window] { window.Close(); });
    struct QuitReset {
        ~QuitReset() { View::Popups::AppQuit::Set(nullptr); }
    } quitReset;
    Platform::RecordingRenderBackend recorder(&window.backend());
    Platform::RenderPhase::SetBackend(options.drawList.empty() ? &window.backend() : &recorder);

    // The player's levels without the hotel view: autoplay, one level. A tap script plays
    // the player's level through the hotel view's play button.
    const bool playLevels = options.autoplay || options.oneLevel;
    if (scriptedClicks && !options.hotel) Core::AppLifetime::LevelFlow::SetScriptedPlanSeed(options.seed);
    std::unique_ptr<HotelApp::HotelView> view;
    std::unique_ptr<HotelApp::LevelLoop> levelLoop;
    HotelApp::PlayerSession* session = nullptr;
    Core::Main* hotelViewMain = nullptr;  // the player's hotel view is up
    const Core::App bareApp;
    auto startLevels = [&](HotelApp::PlayerSession* playing) {
        session = playing;
        HotelApp::LevelLoop::Options levelOptions;
        levelOptions.hotelId = hotelId;
        levelOptions.levelNum = options.level.value_or(showcaseLevel);
        levelOptions.seed = options.seed;
        levelOptions.autoplay = options.autoplay || (!session && !scriptedClicks);
        levelOptions.stopAfterFirst = options.oneLevel || scriptedClicks;
        levelLoop = std::make_unique<HotelApp::LevelLoop>(session, levelOptions);
        levelLoop->onLevelStarted = [&view] { view->LevelStarted(); };
        levelLoop->onLevelEnded = [&view] { view->LevelEnded(); };
    };
    // The player's game starts through the start-up and the main controller; a shown level at once.
    std::unique_ptr<HotelApp::Startup> startup;
    Platform::Subscription focus;
    if (options.hotel) {
        // Without the focus the level stands still (time scale 0) until it is back.
        focus = Platform::FrameLoop::applicationFocus().Subscribe(
            [](bool hasFocus) { Platform::Time::SetTimeScale(hasFocus ? 1.0f : 0.0f); });
        view = std::make_unique<HotelApp::HotelView>(!recorded, nullptr, true);
        // The shown level's recommended upgrades.
        const Model::Director::Upgrades::ActiveUpgrades shown(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, options.level.value_or(showcaseLevel)));
        HotelApp::LoadHotelScene(hotelId, shown, bareApp);
        view->ShowHotel();
        startLevels(nullptr);
    } else {
        // The main controller tells the focus to the game and the sound.
        view = std::make_unique<HotelApp::HotelView>(!recorded, nullptr, false);
        HotelApp::Startup::Options startOptions;
        startOptions.serverUrl = options.server;
        startOptions.offline = options.offline;
        startOptions.startGame = [&](HotelApp::PlayerSession& playing, Core::Main& main) {
            std::fprintf(stderr, "hotel: %s\n", playing.startNote().c_str());
            hotelId = playing.currentHotelId();
            if (!playLevels) {
                hotelViewMain = &main;
                return;
            }
            // The level loop plays on the hotel without its view.
            if (auto* host = dynamic_cast<Core::AppLifetime::LevelFlowHost*>(&main)) host->CloseHotelViewScreen();
            startLevels(&playing);
        };
        if (scriptedClicks) {
            // A tap script answers the level road's popups; the routines open none by themselves
            // but the daily bonus of a script that collects it.
            startOptions.appCreated = [quiet = HotelApp::ScriptedClicks::QuietFlags(clicks)](Core::App& app) {
                if (app.appFlags) app.appFlags->flagsTestOverrides = quiet;
                if (app.tutorialModule && quiet.tutorialAutoStart)
                    app.tutorialModule->setAutoStartEnabled(*quiet.tutorialAutoStart);
            };
        }
        startOptions.serverChosen = [](const std::string& note) { std::fprintf(stderr, "hotel: %s\n", note.c_str()); };
        startup = std::make_unique<HotelApp::Startup>(std::move(startOptions));
        if (!options.screenshot.empty()) {
            const auto begun = std::chrono::steady_clock::now() - programStart;
            std::printf("hotel: the start-up began %lld ms after start\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(begun).count()));
        }
        startup->Begin();
    }
    HotelApp::ScriptedClicks scripted(std::move(clicks));
    HotelApp::RoadScript road(scripted, options.secondChances);

    // Frames are counted from the one that first shows the hotel; until then the
    // start-up runs (a recorded run that is not in the game after a minute ends).
    const bool shot = !options.screenshot.empty();
    const auto startLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool notStarted = false;
    int gameFrame = 0;
    std::string shownTitle;
    bool saved = false;
    window.Run(-1, [&](int) {
        if (!levelLoop && !hotelViewMain) {
            // The start-up's frames are timed too, numbered 0: the window answers from its first.
            if (timed) frameTimes.Mark(0, false, [] { return std::string_view("loading screen"); });
            if (recorded && std::chrono::steady_clock::now() > startLimit) {
                if (shot) window.SaveScreenshot(options.screenshot);
                notStarted = true;
                window.Close();
            }
            return;
        }
        const int frame = ++gameFrame;
        const Model::Game::Game* playing = levelLoop ? levelLoop->game() : nullptr;
        const bool levelPlaying = playing && playing->isPlaying();
        if (frame == 1 && shot) {
            const auto drawn = std::chrono::steady_clock::now() - programStart;
            std::printf("hotel: first frame drawn %lld ms after start\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(drawn).count()));
        }
        if (hotelViewMain && scriptedClicks && road.AfterFrame(*hotelViewMain, window, frame)) window.Close();
        if (levelLoop) {
            levelLoop->AfterFrame();
            if (Model::Game::Game* game = levelLoop->game(); game && game->isPlaying()) scripted.Deliver(*game, window);
            if (frame % 10 == 1) {
                const std::string title = levelLoop->Title();
                if (title != shownTitle) window.SetTitle(shownTitle = title);
            }
        }
        if (frame == options.frames && shot) {
            window.SaveScreenshot(options.screenshot);
            saved = true;
            if (!options.drawList.empty()) WriteDrawList(options.drawList, recorder.last);
            window.Close();
        }
        if (levelLoop && levelLoop->finished()) window.Close();
        if (timed)
            frameTimes.Mark(frame, levelPlaying,
                            [&levelLoop] { return HotelApp::FrameShown(levelLoop ? levelLoop->game() : nullptr); });
    });
    if (saved)
        std::printf("hotel: frame %d of hotel %d saved to %s\n", options.frames, hotelId, options.screenshot.c_str());
    if (timed) frameTimes.Write(options.frameTimes);
    bool won = road.won();
    if (road.result()) std::printf("%s\n", road.result()->c_str());
    if (levelLoop) {
        for (const std::string& result : levelLoop->results()) std::printf("%s\n", result.c_str());
        won = levelLoop->lastWon();
        levelLoop->Stop();
    }
    Platform::RenderPhase::SetBackend(nullptr);
    // Routines still waiting on a popup end now, while the app they touch exists.
    Core::UI::UITaskTools::CancelPendingWaits();
    Platform::FrameLoop::Reset();
    levelLoop.reset();
    if (notStarted) {
        const auto failure = startup ? startup->failure() : std::nullopt;
        std::fprintf(stderr, "hotel: the game did not start within a minute%s\n",
                     failure ? (": " + *failure).c_str() : "");
    }
    startup.reset();
    if (notStarted) return 1;
    if (options.oneLevel || !options.clicksFile.empty()) return won ? 0 : 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            std::fputs(help, stdout);
            return 0;
        } else if (arg == "--software") {
            options.software = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--one-level") {
            options.oneLevel = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--server") {
            const char* value = next();
            if (!value) return Usage("missing the value of --server");
            options.server = value;
        } else if (arg == "--second-chances") {
            const char* value = next();
            char* end = nullptr;
            const long number = value ? std::strtol(value, &end, 10) : -1;
            if (!value || *end || number < 0) return Usage("--second-chances takes a number from 0");
            options.secondChances = int(number);
        } else if (arg == "--hotel" || arg == "--level" || arg == "--seed" || arg == "--frames" ||
                   arg == "--screenshot" || arg == "--clicks" || arg == "--draw-list" || arg == "--frame-times") {
            const char* value = next();
            if (!value) return Usage(("missing the value of " + arg).c_str());
            if (arg == "--screenshot") {
                options.screenshot = value;
                continue;
            }
            if (arg == "--frame-times") {
                options.frameTimes = value;
                continue;
            }
            if (arg == "--draw-list") {
                options.drawList = value;
                continue;
            }
            if (arg == "--clicks") {
                options.clicksFile = value;
                continue;
            }
            char* end = nullptr;
            long number = std::strtol(value, &end, 10);
            if (*end || number < 1) return Usage((arg + " takes a positive number").c_str());
            if (arg == "--hotel") options.hotel = int(number);
            else if (arg == "--level") options.level = int(number);
            else if (arg == "--seed") options.seed = int(number);
            else options.frames = int(number);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
    if (options.level && !options.hotel) return Usage("--level shows a level of the hotel given with --hotel");
    if (options.server && options.offline) return Usage("--server and --offline exclude each other");
    if (!options.drawList.empty() && options.screenshot.empty()) return Usage("--draw-list goes with --screenshot");
    // Warnings and errors of the engine log go to the console; the info lines do not.
    Platform::SetConsoleLogEnabled(false);
    Platform::AddLogListener([](const Platform::LogEntry& entry) {
        if (entry.level != Platform::LogLevel::info) std::fprintf(stderr, "%s\n", entry.Line().c_str());
    });
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel: %s\n", e.what());
        return 1;
    }
}
