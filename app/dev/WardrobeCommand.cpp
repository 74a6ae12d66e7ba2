// hotel-dev wardrobe: draws a character once in each of some outfits, side by side,
// with the wardrobe's composited looks, and saves the picture.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dev/DevCommand.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/async/Task.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/window/Window.h"
#include "scene/skins/SkinMaterial.h"
#include "scene/skins/Skins.h"

namespace Dev {
namespace {

// Only `out` has no usable default. Draw counts on what RunWardrobe has checked: a file name, at
// least one suit, and a width and height of 1 or more.
struct WardrobeOptions {
    std::string character = "Zev";
    std::vector<std::string> suits{"Classic", "Bellhop", "Phantom"};
    std::string out;
    std::string animation = "idle";
    int width = 960, height = 540;
};

// Empty parts are dropped: "A,,B," gives A and B, while "" and "," give an empty list, which
// RunWardrobe refuses.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Sets up a window, a camera and one figure per suit, runs frames until the looks are built, then
// saves the picture. Returns 2 for an unknown character or suit; an exception is left to
// RunWardrobe.
int Draw(const WardrobeOptions& options) {
    using namespace World::Hotel::Skins;
    const auto catalogue = Skins::instance();
    SkinChar* sc = catalogue->GetSkinChar(options.character);
    if (!sc) return UsageError("wardrobe: no character " + options.character);

    Platform::Screen::SetSize(options.width, options.height);
    Platform::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.vsync = false;
    windowOptions.software = true;
    Platform::Window window(windowOptions);
    // The backend belongs to the local window, so it is unset again below, before the window is
    // destroyed.
    Platform::RenderPhase::SetBackend(&window.backend());

    auto* cameraObject = Platform::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->backgroundColor = {0.96f, 0.89f, 0.76f, 1};
    const float spacing = 1.4f;
    const float span = spacing * float(options.suits.size());
    // The orthographic size is half the visible height, so half the row's width is divided by the
    // aspect ratio. Three suits at 960x540 give 2.1 / 1.78 = 1.18, and the minimum of 1.2 holds;
    // five give 3.5 / 1.78 = 1.97. The casts to float matter: 960 / 540 in integers would be 1.
    camera->orthographicSize = std::max(1.2f, span / 2 / (float(options.width) / float(options.height)));
    cameraObject->transform().SetPosition({0, 0.85f, -10});

    // The looks must outlive the frames and the screenshot. Each sits behind a pointer, so its
    // address stays the same when the vector grows while earlier builds are still running.
    std::vector<std::unique_ptr<SkinMaterial>> looks;
    std::vector<Platform::Task<void>> builds;
    for (std::size_t i = 0; i < options.suits.size(); ++i) {
        const SkinSuit* suit = sc->FindSuit(options.suits[i]);
        if (!suit) return UsageError("wardrobe: " + options.character + " has no suit " + options.suits[i]);
        auto* figure = Platform::GameObject::Create(suit->serializedName());
        // Centres the row on x = 0: three suits stand at -1.4, 0 and 1.4, two at -0.7 and 0.7.
        figure->transform().SetPosition({(float(i) - float(options.suits.size() - 1) / 2) * spacing, 0, 0});
        auto* renderer = figure->AddComponent<Platform::SkeletonAnimation>(sc->skeletonDataAsset);
        renderer->animationName = options.animation;
        auto& look = *looks.emplace_back(std::make_unique<SkinMaterial>(*sc));
        look.ApplySkin(*renderer);
        // The build is only started here; the frame loop below carries it on, so all the suits
        // load side by side.
        builds.push_back(look.BuildSkin(suit->skins));
    }
    const auto allBuilt = [&] {
        for (const auto& build : builds)
            if (!build.IsCompleted()) return false;
        return true;
    };
    // The loads complete a frame or two after they start; then a few frames of the pose.
    for (int frame = 0, after = 0; frame < 120 && after < 8; ++frame) {
        window.PollEvents();
        // A fixed step instead of real time, so the pose depends on the number of frames and not
        // on the machine's speed.
        Platform::FrameLoop::RunFrame(1.0f / 30);
        // The frame that finds every build complete counts as the first of the eight. If that is
        // the 3rd frame, the loop ends after the 10th; if it does not happen, it ends after 120
        // frames, 4 seconds of game time.
        if (allBuilt()) ++after;
    }
    // Results are taken before the screenshot, so a build whose result throws leaves no picture
    // behind.
    for (auto& build : builds) build.GetResult();
    window.SaveScreenshot(options.out);
    Platform::RenderPhase::SetBackend(nullptr);
    std::fprintf(stderr, "hotel-dev: %s in %zu outfits saved to %s\n", options.character.c_str(),
                 options.suits.size(), options.out.c_str());
    // Ends the remaining routines while the window, looks and builds are still in scope, before
    // their destructors run.
    Platform::FrameLoop::Reset();
    return 0;
}

// Reads the arguments as pairs of option and value; a repeated option keeps its last value.
// Returns 2 for wrong usage, 1 when drawing throws, and otherwise what Draw returns.
int RunWardrobe(const Args& args) {
    WardrobeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before the option's name, so an unknown option in last place is reported as
        // missing its value.
        if (i + 1 >= args.size()) return UsageError("wardrobe: missing the value of " + arg);
        const std::string& value = args[++i];
        if (arg == "--char") options.character = value;
        else if (arg == "--suits") options.suits = SplitCommas(value);
        else if (arg == "--out") options.out = value;
        else if (arg == "--animation") options.animation = value;
        else if (arg == "--size") {
            // Both numbers must be read: "800x600" passes, "800" fills only the width and is
            // refused. Sizes below 1 are refused too, which keeps the aspect ratio in Draw from
            // dividing by zero.
            if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                options.height < 1)
                return UsageError("wardrobe: --size takes WIDTHxHEIGHT");
        } else {
            return UsageError("wardrobe: unknown option " + arg);
        }
    }
    // Checked after the loop, so the options may come in any order.
    if (options.out.empty()) return UsageError("wardrobe: expected --out FILE.png");
    if (options.suits.empty()) return UsageError("wardrobe: expected at least one suit");
    try {
        return Draw(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: wardrobe: %s\n", e.what());
        return 1;
    }
}

// The constructor adds the command to the registry before main runs; main then finds it by name
// and calls RunWardrobe with the arguments after it.
const DevCommand::Registrar wardrobeRegistrar{{
    "wardrobe",
    "draws a character in some of its outfits and saves the picture",
    "usage: hotel-dev wardrobe --out FILE.png [--char Zev|Zidudi] [--suits A,B,C] [--animation NAME] [--size WxH]\n"
    "Draws the character once per suit (default Classic, Bellhop, Phantom), each with its\n"
    "composited wardrobe look, and saves the frame once every look is built.\n",
    RunWardrobe,
}};

}  // namespace
}  // namespace Dev
