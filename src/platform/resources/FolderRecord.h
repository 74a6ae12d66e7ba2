#pragma once
// The content build's record of the resource folders: for each folder, the stamp it had
// (its size, inode, modification and change times) and the names of the files in it. A
// process that keeps its folder listings (Resources::SetFolderListingsKept) takes a
// folder's names from the record while the folder still bears the recorded stamp: one
// stat instead of reading the folder. Adding, removing or renaming an entry sets the
// folder's change time, so a changed folder is read again. A folder changed in the last
// seconds before the record could change again within the same tick of the clock and keep
// its stamp, and a link's target can change without its folder: such folders go
// unrecorded.
//
// The record lies as "FolderRecord.index" in a search folder (the first one that has it).
// Layout: "HFRI", the format version, the count of entries (32 bits), then each entry:
// its path (counted by 32 bits), the stamp's four numbers (64 bits each, little-endian),
// the count of its names and each name (counted).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/SourceRecord.h"

namespace Platform {

class FolderRecord {
public:
    static constexpr const char* fileName = "FolderRecord.index";

    struct Entry {
        std::string path;
        FileStamp stamp;
        std::vector<std::string> files;  // in order
    };

    // The stamp of the folder at `path` as it is now, or none when it is no folder.
    static std::optional<FileStamp> StampOf(const char* path);
    // An entry for the folder with the names of its regular files, unless it changed in
    // the last seconds before `now` (nanoseconds since the epoch), changed while it was
    // read, or holds a link or an entry of unknown kind.
    static std::optional<Entry> Record(const std::string& folder, int64_t now);

    static std::string Write(const std::vector<Entry>& entries);
    // None when the bytes are no record of this version or are cut short.
    static std::optional<std::vector<Entry>> Read(std::string_view bytes);

    // When `folder` still bears the recorded stamp, tells `each` the recorded name of
    // every file in it and answers true; else false. The record is read at first use from
    // the first of `searchFolders` that holds one; a folder's names only when asked for.
    static bool ListRecorded(const std::string& folder, const std::vector<std::filesystem::path>& searchFolders,
                             const std::function<void(std::string_view name)>& each);
    // The record is read again at its next use (after the search path changed).
    static void Forget();
};

}  // namespace Platform
