// The game: opens the window on the player's current hotel scene.
//
//   hotel [--hotel ID] [--software] [--screenshot FILE.png --frames N]
//
// With --screenshot it draws N frames, saves the last one and exits (with
// SDL_VIDEODRIVER=offscreen it needs no display).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Constants.h"
#include "data/player/PlayerFile.h"
#include "data/player/PlayerProgress.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/DesignTables.h"
#include "hotel/SceneSketch.h"
#include "platform/Log.h"
#include "platform/reactive/Signal.h"
#include "platform/render/RenderPhase.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/text/TextComponents.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"

namespace {

struct Options {
    std::optional<int> hotel;
    bool software = false;
    std::string screenshot;
    int frames = 1;
};

int Usage(const char* message) {
    std::fprintf(stderr, "hotel: %s\nusage: hotel [--hotel ID] [--software] [--screenshot FILE.png --frames N]\n",
                 message);
    return 2;
}

// The player's progress: from the player file, else a new player's.
Model::Players::SubStates::PlayerProgress ReadProgress() {
    const std::string path = Core::Constants::playerPath();
    if (std::filesystem::exists(path)) {
        try {
            return Model::Players::SubStates::PlayerProgress(Model::Players::PlayerFile::Read(path).progress);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "hotel: the player file %s cannot be read (%s); showing a new player's hotel\n",
                         path.c_str(), e.what());
        }
    }
    return Model::Players::SubStates::PlayerProgress(std::nullopt);
}

// What the player bought in the hotel shows; a hotel not opened yet shows its start.
Model::Director::Upgrades::ActiveUpgrades VisualUpgrades(const Model::Players::SubStates::PlayerProgress& progress,
                                                         int hotelId) {
    if (progress.hotels.HasHotelId(hotelId)) return progress.hotels.Get(hotelId).GetVisualUpgrades();
    return Model::Players::SubStates::PlayerHotel(hotelId).GetVisualUpgrades();
}

int Run(const Options& options) {
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    const Model::Players::SubStates::PlayerProgress progress = ReadProgress();
    const int hotelId = options.hotel.value_or(progress.hotels.currentHotelId);
    const std::string scenePath = World::Hotel::Scenes::ScenePath(hotelId);
    auto file = Platform::Resources::Find(scenePath);
    if (!file) throw std::runtime_error("the hotel scene " + scenePath + " is missing");
    const Platform::SceneFile scene = Platform::SceneFile::Load(*file);

    Platform::WindowOptions windowOptions;
    windowOptions.software = options.software;
    windowOptions.vsync = options.screenshot.empty();
    Platform::Window window(windowOptions);
    Platform::RenderPhase::SetBackend(&window.backend());

    // Without the focus the game stands still (time scale 0) until it is back.
    auto focus = Platform::FrameLoop::applicationFocus().Subscribe(
        [](bool hasFocus) { Platform::Time::SetTimeScale(hasFocus ? 1.0f : 0.0f); });

    Platform::ComponentRegistry registry;
    Platform::RegisterTextComponents(registry);
    World::Hotel::RegisterHotelSceneComponents(registry);
    const auto roots = Platform::SceneFileLoader(registry).Build(scene);
    World::Hotel::Hotels::HotelObj& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    hotel.InitHotel();
    hotel.SetTiers(VisualUpgrades(progress, hotelId));
    HotelApp::SketchHotelScene(scene, roots);

    if (options.screenshot.empty()) {
        window.Run();
    } else {
        window.Run(options.frames, [&](int frame) {
            if (frame == options.frames) window.SaveScreenshot(options.screenshot);
        });
        std::printf("hotel: frame %d of hotel %d saved to %s\n", options.frames, hotelId, options.screenshot.c_str());
    }
    Platform::RenderPhase::SetBackend(nullptr);
    Platform::FrameLoop::Reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--software") {
            options.software = true;
        } else if (arg == "--hotel" || arg == "--frames" || arg == "--screenshot") {
            const char* value = next();
            if (!value) return Usage(("missing the value of " + arg).c_str());
            if (arg == "--screenshot") {
                options.screenshot = value;
                continue;
            }
            char* end = nullptr;
            long number = std::strtol(value, &end, 10);
            if (*end || number < 1) return Usage((arg + " takes a positive number").c_str());
            if (arg == "--hotel") options.hotel = int(number);
            else options.frames = int(number);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }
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
