// hotel-dev render SCENE.json: draws a scene file and writes what was drawn.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "dev/DevCommand.h"
#include "dev/OffscreenFrames.h"
#include "dev/SceneUiShowcase.h"
#include "hotel/SceneSketch.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/text/TextComponents.h"
#include "platform/time/FrameLoop.h"
#include "scene/HotelComponents.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Upgrades.h"
#include "scene/hotels/HotelObj.h"

namespace Dev {
namespace {

struct RenderOptions {
    std::string scene;
    int frames = 1;
    std::string out;       // the picture of the last frame
    std::string drawList;  // its draw list ("-" or empty with no picture: the console)
    int width = 1280, height = 720;
    int level = 0;  // a hotel scene shows the upgrades recommended for this level
};

// Everything is built before the first frame: components are registered, the scene is made from
// them, a hotel gets its tiers and sketch, and only then do the frames run. A failure thrown in
// these steps is turned into exit code 1 by RunRender.
int Render(const RenderOptions& options) {
    const Platform::SceneFile scene = Platform::SceneFile::Load(options.scene);
    OffscreenFrames frames(options.width, options.height, !options.out.empty());

    Platform::ComponentRegistry registry;
    Platform::RegisterTextComponents(registry);
    World::Hotel::RegisterHotelSceneComponents(registry);
    RegisterSceneUiShowcase(registry);
    const auto roots = Platform::SceneFileLoader(registry).Build(scene);
    bool isHotel = false;
    for (auto* root : roots) isHotel = isHotel || root->GetComponentInChildren<World::Hotel::Hotels::HotelObj>(true);
    if (options.level > 0) {
        // Whether the scene is a hotel is known only once it is built, so this wrong option is
        // reported by an exception and gives 1, not the usage error of the option loop.
        if (!isHotel) throw std::invalid_argument("--level needs a hotel scene");
        // Here the tables serve only the recommended upgrades, so a render without --level does
        // not load them at this point.
        Model::GameData::DesignTables::Init();
        auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
        hotel.InitHotel();
        hotel.SetTiers(Model::Director::Upgrades::ActiveUpgrades(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotel.id(), options.level)));
    }
    if (isHotel) HotelApp::SketchHotelScene(scene, roots);

    frames.Run(options.frames);
    if (frames.Write(options.out, options.drawList) != 0) return 1;
    // The message goes to stderr, so redirecting standard output does not catch it.
    if (!options.out.empty())
        std::fprintf(stderr, "hotel-dev: frame %d (%zu quads) saved to %s\n", options.frames, frames.quads(),
                     options.out.c_str());
    Platform::FrameLoop::Reset();
    return 0;
}

int RunRender(const Args& args) {
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the following argument and moves i onto it, so the loop goes on after the value:
        // for --frames 5 at index 1, i becomes 2 here and 3 in the loop. At the end of args it
        // gives null and leaves i alone.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        // An option with a value must be named here and get its own branch below: the last branch
        // has no name test and reads whatever is left, now --size, as WIDTHxHEIGHT.
        if (arg == "--frames" || arg == "--out" || arg == "--draw-list" || arg == "--size" || arg == "--level") {
            const std::string* v = value();
            if (!v) return UsageError("render: missing the value of " + arg);
            if (arg == "--out") options.out = *v;
            else if (arg == "--draw-list") options.drawList = *v;
            else if (arg == "--level") {
                char* end = nullptr;
                long n = std::strtol(v->c_str(), &end, 10);
                // A leftover character, as in 12x, makes *end nonzero; an empty value gives 0 and
                // fails the lower bound.
                if (*end || n < 1) return UsageError("render: --level takes a positive number");
                options.level = int(n);
            } else if (arg == "--frames") {
                char* end = nullptr;
                long n = std::strtol(v->c_str(), &end, 10);
                if (*end || n < 1) return UsageError("render: --frames takes a positive number");
                options.frames = int(n);
            } else if (std::sscanf(v->c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                       options.height < 1) {
                // Reached when fewer than both numbers are read, as from 1280 alone, or when one
                // is below 1, as in 0x720.
                return UsageError("render: --size takes WIDTHxHEIGHT");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // A lone "-" is refused too; it stands for the console only when taken as the value of
            // --draw-list.
            return UsageError("render: unknown option " + arg);
        } else if (options.scene.empty()) {
            options.scene = arg;
        } else {
            return UsageError("render: one scene file at a time");
        }
    }
    if (options.scene.empty()) return UsageError("render: expected a scene file");
    try {
        return Render(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: render: %s\n", e.what());
        return 1;
    }
}

const DevCommand::Registrar renderRegistrar{{
    "render",
    "draws a scene file; writes the last frame's picture and draw list",
    "usage: hotel-dev render SCENE.json [--frames N] [--out FILE.png] [--draw-list FILE|-] [--size WxH]\n"
    "       [--level L]\n"
    "  Builds the scene, runs N frames of 1/30 s (1 by default) and writes the draw list of the\n"
    "  last one (to the console unless --draw-list names a file). --out also draws the frames in a\n"
    "  window with the software renderer and saves the last as a PNG; with\n"
    "  SDL_VIDEODRIVER=offscreen no display is needed. A hotel scene is drawn with its sketch\n"
    "  (floor, wall, doors, counters, points) under its own camera. --level shows a hotel scene\n"
    "  with the upgrades recommended for that level of its hotel (else as authored: every tier 0).\n",
    RunRender,
}};

}  // namespace
}  // namespace Dev
