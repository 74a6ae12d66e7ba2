// hotel-dev scene check FILE...: validates scene files and UI templates.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dev/DevCommand.h"
#include "dev/SceneUiShowcase.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "platform/Log.h"
#include "platform/audio/AudioComponents.h"
#include "platform/input/InputComponents.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/ScenePath.h"
#include "platform/scene/SceneValidator.h"
#include "platform/text/TextComponents.h"
#include "platform/ui/UIComponents.h"
#include "scene/HotelComponents.h"
#include "scene/QueueLayoutCheck.h"
#include "scene/FigureCoverCheck.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "ui/popups/SystemPopups.h"

namespace Dev {
namespace {

// Every component type the game's scene files may use. The game's scene folders
// add their registration calls here as they come.
Platform::ComponentRegistry GameComponents() {
    // One registry serves both the validator and the loader that builds a scene, so a component
    // family missing here makes its types unknown to both. It is handed back by value, and
    // CheckFiles makes it once for all files.
    Platform::ComponentRegistry registry;
    Platform::RegisterTextComponents(registry);
    Platform::RegisterUIComponents(registry);
    World::Hotel::RegisterHotelSceneComponents(registry);
    Platform::RegisterAudioComponents(registry);
    Core::Managers::Audio::Sounds::Register(registry);
    RegisterSceneUiShowcase(registry);
    View::Popups::RegisterSystemPopups(registry);
    return registry;
}

// The objects a file built, destroyed however the check ends.
class BuiltRoots {
public:
    // Takes over the roots the loader returned: from here on nobody else may destroy them, and no
    // pointer into the objects may be kept after this holder ends.
    explicit BuiltRoots(std::vector<Platform::GameObject*> roots) : roots(std::move(roots)) {}
    ~BuiltRoots() {
        for (Platform::GameObject* root : roots) Platform::GameObject::DestroyImmediate(root);
    }
    // A copy would hold the same pointers and destroy each root a second time.
    BuiltRoots(const BuiltRoots&) = delete;
    BuiltRoots& operator=(const BuiltRoots&) = delete;

    const std::vector<Platform::GameObject*> roots;
};

// A hotel scene that validates is built once to walk from Zev's stand point to
// every named point of it: a point on an island of the floor is reported too.
std::vector<std::string> BuiltSceneProblems(const Platform::SceneFile& scene,
                                           const Platform::ComponentRegistry& registry) {
    std::vector<std::string> problems;
    // A file without a walkable area, such as a UI template, has nothing to walk on; it is not
    // built at all and passes on the validator's word.
    if (!scene.walkableArea) return problems;
    // The objects live until the function returns, so the hotel and mesh pointers below stay valid
    // through the loop. An exception from Build itself is not caught here but in CheckFiles, which
    // counts the file as failed.
    const BuiltRoots built(Platform::SceneFileLoader(registry).Build(scene));
    for (Platform::GameObject* root : built.roots) {
        auto* hotel = root->GetComponentInChildren<World::Hotel::Hotels::HotelObj>(true);
        if (!hotel) continue;
        const std::string where = scene.fileName + ": " + Platform::ScenePath(hotel->gameObject()) + ": ";
        // The mesh the loader made for the scene.
        auto* navigation = built.roots.front()->GetComponent<Platform::SceneNavMesh>();
        // The mesh is looked up on the first root, whichever root holds the hotel. Without one the
        // hotel gets none of the checks below, the queue layouts included.
        if (!navigation) continue;
        const Model::Director::NavigationDistanceCalculator distances(navigation->sharedMesh());
        // The path check reports by logging errors. The console is silenced meanwhile, or each
        // error would appear there as well as in the list of problems; the previous setting is
        // kept to be put back.
        const bool console = Platform::IsConsoleLogEnabled();
        Platform::SetConsoleLogEnabled(false);
        try {
            for (const std::string& problem : World::Hotel::QueueLayoutProblems(*hotel)) problems.push_back(where + problem);
            for (const std::string& problem : World::Hotel::RoomGuestCoverProblems(*hotel))
                problems.push_back(where + problem);
            // The capture starts after the layout and cover checks, which return their problems
            // directly, so it holds entries logged from here to the end of the try block.
            Platform::LogCapture log;
            hotel->NumberPlaces();
            hotel->ValidateAllPaths(distances);
            for (auto& entry : log.Entries()) {
                // Warnings and plain messages logged on the way are dropped; only errors make the
                // file fail.
                if (entry.level == Platform::LogLevel::error) problems.push_back(where + entry.message);
            }
        } catch (const std::exception& e) {
            // An exception becomes one more problem of this hotel. Those found before it stay in
            // the list, and control still reaches the line that restores the console.
            problems.push_back(where + e.what());
        }
        Platform::SetConsoleLogEnabled(console);
    }
    return problems;
}

int CheckFiles(const Args& files) {
    Platform::ComponentRegistry registry = GameComponents();
    Platform::SceneValidator validator(registry);
    int failed = 0;
    for (auto& file : files) {
        try {
            const Platform::SceneFile scene = Platform::SceneFile::Load(file);
            std::vector<std::string> problems;
            for (auto& issue : validator.Validate(scene)) problems.push_back(issue.Text());
            // Building needs a scene the validator found no fault with, so this step runs only on
            // an empty list, and the assignment loses nothing.
            if (problems.empty()) problems = BuiltSceneProblems(scene, registry);
            for (auto& problem : problems) std::printf("%s\n", problem.c_str());
            if (problems.empty()) std::printf("%s: ok\n", file.c_str());
            else ++failed;
        } catch (const Platform::SceneFileError& e) {
            // This error's text is printed as it stands, while the handler below puts the file
            // name in front.
            std::printf("%s\n", e.what());
            ++failed;
        } catch (const std::exception& e) {
            // Whatever else stops one file, the next one is still checked.
            std::printf("%s: %s\n", file.c_str(), e.what());
            ++failed;
        }
    }
    // The count is folded into 0 or 1. With one good file, one with two problems and one that
    // cannot be read, failed is 2 and the result 1.
    return failed ? 1 : 0;
}

int RunScene(const Args& args) {
    // The empty test comes first because args[0] does not exist in an empty list.
    if (args.empty() || args[0] != "check") return UsageError("scene: expected 'check FILE...'");
    Args files(args.begin() + 1, args.end());
    if (files.empty()) return UsageError("scene check: no file given");
    return CheckFiles(files);
}

// An object at namespace scope: its constructor runs at program start and hands over the name, the
// texts and RunScene without a call from anywhere else.
const DevCommand::Registrar sceneRegistrar({
    "scene",
    "check scene files and UI templates",
    "usage: hotel-dev scene check FILE...\n"
    "\n"
    "Reads each scene file (a hotel scene or a UI template) and prints one line per problem,\n"
    "as FILE: OBJECT PATH: PROBLEM: an unknown or abstract component type, an unknown field\n"
    "or a value the field cannot take, a reference to an object that does not exist or\n"
    "lacks the component the field wants, a walk point off the scene's walkable area.\n"
    "A hotel scene without such problems is then built: a queue kind that two layouts serve is\n"
    "reported, so is a room whose guest point lies under a picture of the room drawn in front of\n"
    "the guest (which would hide the guest), and every named point that Zev cannot walk to from\n"
    "his stand point is reported as \"Invalid path position for NAME\".\n"
    "A file that is not the format gets one line saying where. Prints FILE: ok for a file\n"
    "without problems.\n"
    "Exit code: 0 when every file is fine, 1 when one has problems, 2 for wrong arguments.",
    RunScene,
});

}  // namespace
}  // namespace Dev
