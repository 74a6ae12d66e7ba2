// hotel-dev nav HOTEL FROM TO: the walking distance between two points of a hotel scene.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "dev/DevCommand.h"
#include "foundation/core/text/ParseUtils.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"
#include "scene/HotelSceneDistances.h"
#include "scene/Scenes.h"

namespace Dev {
namespace {

// A hotel id names the hotel's scene among the resources; anything else is a file.
std::optional<std::filesystem::path> SceneFileOf(const std::string& hotel) {
    // 0 doubles as the fallback for text that is not a number, so the argument "0" is also taken
    // as a file path. "12" is looked up as hotel 12's scene, and the result is empty when the
    // resources have none.
    const int hotelId = Core::Utils::ParseUtils::ParseIntSafe(hotel, 0);
    if (hotelId == 0) return std::filesystem::path(hotel);
    return Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId));
}

// Only the distance goes to stdout; errors raised as exceptions go to stderr, so a script can read
// the output as a plain number.
int RunNav(const Args& args) {
    if (args.size() != 3) return UsageError("nav: expected HOTEL FROM TO");
    try {
        const auto file = SceneFileOf(args[0]);
        // An unknown hotel id counts as a wrong argument, not as a failed measurement, so it does
        // not return 1.
        if (!file) return UsageError("nav: no scene file for hotel " + args[0]);
        const World::Hotel::HotelSceneDistances distances(Platform::SceneFile::Load(*file));
        // Rounded to three decimals: 12.34567 prints as 12.346.
        std::printf("%.3f\n", distances.Distance(args[1], args[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: nav: %s\n", e.what());
        return 1;
    }
}

// Constructed during static initialisation, before main runs. The exit codes in the help text
// describe RunNav's returns, so change them together.
const DevCommand::Registrar navRegistrar({
    "nav",
    "walking distance between two points of a hotel scene",
    "usage: hotel-dev nav HOTEL FROM TO\n"
    "\n"
    "Prints the distance a character walks from FROM to TO over the navigation mesh of the\n"
    "hotel scene's walkable area, in scene units, as the level measures it.\n"
    "HOTEL is a hotel id (1 is content/resources/Hotels/Hotel-01-Zorod.json) or the path of\n"
    "a scene file. FROM and TO are object paths of the scene, from its top-level object\n"
    "(Hotel/Points/ZevStand) or below it (Points/ZevStand, Rooms/Room1/Guest).\n"
    "A point that is not in the scene or stands off the walkable area is reported with the\n"
    "scene file, the point and its position.\n"
    "Exit code: 0 with the distance, 1 when it cannot be measured, 2 for wrong arguments.",
    RunNav,
});

}  // namespace
}  // namespace Dev
