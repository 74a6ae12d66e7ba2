#pragma once
// The JSON source of a prepared form, found among the resources: its hash comes from
// the content build's record (SourceRecord) while its file is as recorded there, so a
// loader whose prepared form matches reads only the form; the text is mapped only when
// the hash is not recorded or the form is not taken and the text is parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/MappedFile.h"

namespace Platform {

class PreparedSource {
public:
    // Nothing when no resource has the path. The read is told to the read observer
    // (Resources::NoteRead) unless `noted` is false, as a read of the text would be.
    static std::optional<PreparedSource> Find(std::string_view resourcePath, bool noted = true);
    // A source named by its file's path.
    explicit PreparedSource(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    // The text's ContentHash, or none when the text cannot be read.
    std::optional<uint64_t> Hash();
    // None when the file cannot be read.
    std::optional<std::string_view> Text();

private:
    std::string path;
    std::optional<uint64_t> hash;
    std::optional<MappedFile> text;
    bool mapTried = false;
};

}  // namespace Platform
