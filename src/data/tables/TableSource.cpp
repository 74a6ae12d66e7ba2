/*
 * Supplies table text either from an installed reader or, when none is set, from the packed
 * bundle. One static reader decides for both read paths, so they switch source together.
 */
#include "data/tables/TableSource.h"

#include <fstream>
#include <sstream>

#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/log/Errors.h"

namespace Model::GameData {
namespace {

// An empty function means the bundle is the source.
TableSource::Reader& CurrentReader() {
    static TableSource::Reader reader;
    return reader;
}

}  // namespace

std::string TableSource::Read(const std::string& fileName) {
    auto& reader = CurrentReader();
    if (reader) return reader(fileName);
    return Core::Utils::Secure::SecureBundle::ReadString(fileName);
}

std::optional<Core::Utils::Secure::BundleTables::Cells> TableSource::ReadPrepared(const std::string& fileName) {
    // Prepared cells come from the bundle and would bypass the reader's own text.
    if (CurrentReader()) return std::nullopt;
    return Core::Utils::Secure::BundleTables::Read(fileName);
}

// Affects later reads only.
void TableSource::SetReader(Reader reader) { CurrentReader() = std::move(reader); }

void TableSource::ResetReader() { CurrentReader() = nullptr; }

TableSource::Reader TableSource::FromDirectory(std::string directory) {
    return [directory = std::move(directory)](const std::string& fileName) {
        const std::string path = directory + "/" + fileName;
        // Binary mode keeps the line endings as they are in the file.
        std::ifstream in(path, std::ios::binary);
        if (!in) throw Core::Utils::FileNotFoundError("Cannot read " + path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

}  // namespace Model::GameData
