#pragma once
// The content build's record of the sources it prepared: for each JSON file, its path,
// the stamp its file had (size, inode, modification and change times) and the hash of
// its text. A prepared form names its source by that hash; while a source's file still
// bears the recorded stamp, its hash is taken from the record instead of reading and
// hashing the text. Any write to the file changes its change time, which no program
// can set back, so an edited source is read and hashed again.
//
// The record lies as "SourceRecord.index" in a folder of the resources (the first one
// searched that has it). Layout: "HSRI", the format version, the count of entries
// (32 bits), then each entry: its path (counted by 32 bits), the stamp's four numbers
// and the hash (64 bits each, little-endian).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/PreparedBytes.h"

struct stat;

namespace Platform {

struct FileStamp {
    uint64_t size = 0;
    uint64_t inode = 0;
    int64_t modified = 0;  // nanoseconds since the epoch
    int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;

    static FileStamp Of(const struct ::stat& info);
    // Whether the stamp can stand for what it was taken of at `now` (nanoseconds since
    // the epoch): a file changed in the last seconds could be written again within the
    // same tick of the clock and keep its stamp.
    bool TrustedAt(int64_t now) const;
};

// The parts the content build's records (of sources, folders, sounds) write alike: a
// head of four letters and the format version, and a file's stamp as its four numbers.
namespace RecordBytes {
std::string Head(const char (&magic)[4], uint32_t version);
// The reader of what follows the head; none when the bytes begin with no head of that
// kind and version.
std::optional<PreparedBytes::Reader> AfterHead(std::string_view bytes, const char (&magic)[4], uint32_t version);
void PutStamp(std::string& out, const FileStamp& stamp);
FileStamp TakeStamp(PreparedBytes::Reader& in);
}  // namespace RecordBytes

class SourceRecord {
public:
    static constexpr const char* fileName = "SourceRecord.index";

    struct Entry {
        std::string path;
        FileStamp stamp;
        uint64_t hash = 0;
    };

    // The stamp of the file at `path` as it is now, or none when it cannot be stat'ed.
    static std::optional<FileStamp> StampOf(const char* path);
    // An entry for the file, unless its stamp cannot be trusted: a file changed in the
    // last seconds before `now` (nanoseconds since the epoch) could be written again
    // within the same tick of the clock and keep its stamp, so it goes unrecorded.
    static std::optional<Entry> Record(const std::string& path, uint64_t hash, int64_t now);

    static std::string Write(const std::vector<Entry>& entries);
    // None when the bytes are no record of this version or are cut short.
    static std::optional<std::vector<Entry>> Read(std::string_view bytes);

    // The hash the record of the resources holds for the file at `path` (as the
    // resources found it), when the file still bears the recorded stamp.
    static std::optional<uint64_t> RecordedHash(const std::string& path);
    // The record is read again at its next use (after the search path changed).
    static void Forget();
};

}  // namespace Platform
