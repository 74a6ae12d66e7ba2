// hotel-dev distances [HOTEL...]: measures each hotel's table of walking distances.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/DesignTables.h"
#include "dev/DevCommand.h"
#include "foundation/core/text/ParseUtils.h"
#include "level/runtime/scenario/HotelDistanceTables.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"
#include "scene/Scenes.h"

namespace Dev {
namespace {

constexpr int32_t hotelCount = 8;

// The arguments are checked in full before any table is measured, so a wrong id returns 2 with no
// file touched. After that the first exception ends the run with 1, and tables already written for
// earlier hotels stay on disk. An id given twice is measured and written twice.
int RunDistances(const Args& args) {
    std::vector<int32_t> hotels;
    for (const std::string& arg : args) {
        // The fallback 0 lies outside 1 to 8, so text that is no number fails the same range check
        // as 9 does.
        const int32_t id = Core::Utils::ParseUtils::ParseIntSafe(arg, 0);
        if (id < 1 || id > hotelCount) return UsageError("distances: a hotel is an id from 1 to 8: " + arg);
        hotels.push_back(id);
    }
    if (hotels.empty()) {
        for (int32_t id = 1; id <= hotelCount; ++id) hotels.push_back(id);
    }
    Platform::SetConsoleLogEnabled(false);
    try {
        // Loaded inside the try, so that an exception from the tables is also reported and turned
        // into exit code 1.
        Model::GameData::DesignTables::Init();
        for (int32_t hotelId : hotels) {
            const auto scene = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId) + ".json");
            if (!scene) throw std::runtime_error("no scene file for hotel " + std::to_string(hotelId));
            const Model::Game::LevelPlanningSession session(hotelId, false);
            const auto table = Model::Game::HotelDistanceTables::Measure(session);
            // The directory comes from where the scene file was found and just the bare file name
            // from FilePath, so the table lands beside that scene whatever directory FilePath
            // names.
            const auto path = scene->parent_path() /
                              std::filesystem::path(Model::Game::HotelDistanceTables::FilePath(hotelId)).filename();
            const std::string bytes = table.Write();
            // Binary mode keeps the bytes from newline translation, and truncation keeps the tail
            // of a longer old table from surviving behind a shorter new one.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            // A failed open or write leaves the stream in a failed state that flush does not
            // clear, so this one check covers the open, the write and the flush.
            if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
            std::printf("%s: %zu places, %zu bytes\n", path.string().c_str(), table.points().size(), bytes.size());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: distances: %s\n", e.what());
        return 1;
    }
}

// The string fields are views, so what is passed here must outlive the registration; literals do.
const DevCommand::Registrar distancesRegistrar({
    "distances",
    "measure the hotels' tables of walking distances between their places",
    "usage: hotel-dev distances [HOTEL...]\n"
    "\n"
    "Measures the walking distance between every two places the plans of a hotel's levels\n"
    "stand at (each level at its recommended upgrades), in both directions, over the\n"
    "navigation mesh of the hotel's scene, and writes them beside the scene's file\n"
    "(content/resources/Hotels/NAME.json.distances). A level takes a distance from the\n"
    "table when the table was measured on the mesh it plays on, and measures the others.\n"
    "Run it again whenever a hotel's scene or the way distances are measured changes.\n"
    "HOTEL is a hotel id from 1 to 8; without, every hotel.\n"
    "Exit code: 0 when every table was written, 1 on a failure, 2 for wrong arguments.",
    RunDistances,
});

}  // namespace
}  // namespace Dev
