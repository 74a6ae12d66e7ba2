#pragma once
// Holds the code to the table of layers in docs/architecture.md: every #include under
// src/ and app/, and the module dependencies named in src/CMakeLists.txt.

#include <filesystem>
#include <string>
#include <vector>

namespace Hotel::Layers {

struct LayerRow {
    int layer = 0;
    std::string name;                  // module or platform part
    std::vector<std::string> folders;  // relative to the root: a folder or one file
};

struct LayerTable {
    std::vector<LayerRow> modules;         // "## Table of layers"
    std::vector<LayerRow> platformParts;   // "### Parts of the platform"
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

// Every problem found under `root` (which holds src/, app/ and the two files), one line
// each: "FILE:LINE: ..." for an include, "src/CMakeLists.txt: ..." for a dependency.
std::vector<std::string> CheckLayers(const std::filesystem::path& root, const std::filesystem::path& architectureDoc,
                                     const std::filesystem::path& cmakeFile);

}  // namespace Hotel::Layers
