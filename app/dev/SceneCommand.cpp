// hotel-dev scene check FILE...: validates scene files and UI templates.
#include <cstdio>

#include "dev/DevCommand.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneValidator.h"
#include "scene/HotelComponents.h"

namespace Dev {
namespace {

// Every component type the game's scene files may use. The game's scene folders
// add their registration calls here as they come.
Platform::ComponentRegistry GameComponents() {
    Platform::ComponentRegistry registry;
    World::Hotel::RegisterHotelComponents(registry);
    return registry;
}

int CheckFiles(const Args& files) {
    Platform::ComponentRegistry registry = GameComponents();
    Platform::SceneValidator validator(registry);
    int failed = 0;
    for (auto& file : files) {
        try {
            auto issues = validator.Validate(Platform::SceneFile::Load(file));
            for (auto& issue : issues) std::printf("%s\n", issue.Text().c_str());
            if (issues.empty()) std::printf("%s: ok\n", file.c_str());
            else ++failed;
        } catch (const Platform::SceneFileError& e) {
            std::printf("%s\n", e.what());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int Run(const Args& args) {
    if (args.empty() || args[0] != "check") return UsageError("scene: expected 'check FILE...'");
    Args files(args.begin() + 1, args.end());
    if (files.empty()) return UsageError("scene check: no file given");
    return CheckFiles(files);
}

const DevCommand::Registrar registrar({
    "scene",
    "check scene files and UI templates",
    "usage: hotel-dev scene check FILE...\n"
    "\n"
    "Reads each scene file (a hotel scene or a UI template) and prints one line per problem,\n"
    "as FILE: OBJECT PATH: PROBLEM: an unknown or abstract component type, an unknown field\n"
    "or a value the field cannot take, a reference to an object that does not exist or\n"
    "lacks the component the field wants, a walk point off the scene's walkable area.\n"
    "A file that is not the format gets one line saying where. Prints FILE: ok for a file\n"
    "without problems.\n"
    "Exit code: 0 when every file is fine, 1 when one has problems, 2 for wrong arguments.",
    Run,
});

}  // namespace
}  // namespace Dev
