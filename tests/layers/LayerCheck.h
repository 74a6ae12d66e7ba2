#pragma once
// Holds the code to the table of layers in docs/architecture.md: every #include under
// src/ and app/, and the module dependencies named in src/CMakeLists.txt; and the
// running level's folder to its table of rooms.

#include <filesystem>
#include <string>
#include <vector>

namespace Hotel::Layers {

struct LayerRow {
    int layer = 0;
    std::string name;                  // module or platform part
    std::vector<std::string> folders;  // relative to the root: a folder or one file
};

// An include that the table of rooms lets run up for now: FILE -> TARGET.
struct ArrowUp {
    std::string file;
    std::string target;
};

struct LayerTable {
    std::vector<LayerRow> modules;         // "## Table of layers"
    std::vector<LayerRow> platformParts;   // "### Parts of the platform"
    std::vector<LayerRow> levelRooms;      // "### Rooms of the running level"
    std::vector<ArrowUp> levelArrowsUp;    // "### Arrows that still run up", "- `FILE` -> `TARGET`"
};

// Reads the two tables of the architecture document; throws std::runtime_error naming
// the line of a malformed row.
LayerTable ReadLayerTable(const std::filesystem::path& architectureDoc);

struct ModuleTarget {
    std::string name;  // without the "hotel_" prefix
    std::vector<std::string> deps;         // hotel_ modules only, without the prefix
    std::vector<std::string> privateDeps;  // likewise
};

// The hotel_module(...) calls of a CMake file.
std::vector<ModuleTarget> ReadModuleTargets(const std::filesystem::path& cmakeFile);

// An include from one room of the running level into another, with its direction.
struct RoomArrow {
    std::string file;  // relative to the root
    int line = 0;
    std::string target;
    const LayerRow* from = nullptr;
    const LayerRow* to = nullptr;
    bool up() const { return to->layer >= from->layer; }
};

// Every include between two rooms of the table's running level, in file order.
std::vector<RoomArrow> ListRoomArrows(const std::filesystem::path& root, const LayerTable& table);

// Every problem found under `root` (which holds src/, app/ and the two files), one line
// each: "FILE:LINE: ..." for an include, "src/CMakeLists.txt: ..." for a dependency.
std::vector<std::string> CheckLayers(const std::filesystem::path& root, const std::filesystem::path& architectureDoc,
                                     const std::filesystem::path& cmakeFile);

}  // namespace Hotel::Layers
