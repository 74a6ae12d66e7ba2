#pragma once
// The content build's record of the sounds: for each WAV file, its path, the stamp its
// file had (as SourceRecord's) and its length as AudioClip reads it from the header.
// While a file still bears the recorded stamp, a clip loaded by path takes its length
// from the record instead of opening the file and reading its header (one stat instead
// of four calls); its bytes are read when first asked for, as before. A file changed in
// the last seconds before the record goes unrecorded (SourceRecord tells why).
//
// The record lies as "SoundRecord.index" in a folder of the resources (the first one
// searched that has it). Layout: "HSDR", the format version, the count of entries (32
// bits), then each entry: its path (counted by 32 bits), the stamp's four numbers (64
// bits each) and the length in seconds (a 32-bit float), little-endian.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/SourceRecord.h"

namespace Platform {

class SoundRecord {
public:
    static constexpr const char* fileName = "SoundRecord.index";

    struct Entry {
        std::string path;
        FileStamp stamp;
        float seconds = 0;
    };

    // An entry for the file of that length, unless its stamp cannot be trusted at `now`
    // (nanoseconds since the epoch), as SourceRecord::Record.
    static std::optional<Entry> Record(const std::string& path, float seconds, int64_t now);

    static std::string Write(const std::vector<Entry>& entries);
    // None when the bytes are no record of this version or are cut short.
    static std::optional<std::vector<Entry>> Read(std::string_view bytes);

    // The length the record of the resources holds for the file at `path` (as the
    // resources found it), when the file still bears the recorded stamp.
    static std::optional<float> RecordedLength(const std::string& path);
    // The record is read again at its next use (after the search path changed).
    static void Forget();
};

}  // namespace Platform
