#pragma once
// Where the design tables take their text from: the packed data bundle in the
// game. Tests and tools may read the plain source files of a folder instead.

#include <functional>
#include <optional>
#include <string>

#include "foundation/core/bundle/BundleTables.h"

namespace Model::GameData {

class TableSource {
public:
    using Reader = std::function<std::string(const std::string& fileName)>;

    // The text of one design table, such as "hotels.csv".
    static std::string Read(const std::string& fileName);
    // Its cells from the bundle's prepared tables, as the text parses; none when a
    // reader is set or no prepared form fits the bundle.
    static std::optional<Core::Utils::Secure::BundleTables::Cells> ReadPrepared(const std::string& fileName);

    static void SetReader(Reader reader);
    // Back to the data bundle.
    static void ResetReader();

    // A reader of the files of a folder (content/secure holds the bundle's sources).
    static Reader FromDirectory(std::string directory);
};

}  // namespace Model::GameData
