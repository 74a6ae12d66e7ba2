#pragma once
// Resources loaded by path, such as "Bundle" or "settings/keys".
//
// A path names a file under one of the search folders, given without or with its
// extension: "Bundle" finds "Bundle.bytes". The folders are searched in order and
// the first hit wins; by default the build's resources folder (where the packed
// bundle lands) comes before content/resources, so a built file overrides an
// authored one. Paths are relative and may not climb out of their folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/MappedFile.h"

namespace Platform {

class Resources {
public:
    // Extensions tried, in this order, when the path names no file as it is.
    static const std::vector<std::string>& Extensions();

    static std::optional<std::filesystem::path> Find(std::string_view path);
    // Find's answer as the path's text, for a reader that only opens it: a plain path
    // found in the kept listings is not parsed into a path on the way.
    static std::optional<std::string> FindText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // The file mapped instead of read: for a text that is only hashed or read through
    // once (a prepared form and its source), so it is neither zeroed nor copied.
    static std::optional<MappedFile> Map(std::string_view path);

    // Told of every file LoadBytes, LoadText and Map read, with the path asked for, before
    // reading it (one observer; an empty one removes it). Watches asset reads.
    using ReadObserver = std::function<void(std::string_view path)>;
    static void SetReadObserver(ReadObserver observer);
    // Tells the observer of a read the caller does itself (a file found with Find).
    static void NoteRead(std::string_view path);

    static const std::vector<std::filesystem::path>& SearchPath();
    // Setting the search path forgets the folder listings kept.
    static void SetSearchPath(std::vector<std::filesystem::path> folders);
    // Back to the build's resources folder, then content/resources.
    static void ResetSearchPath();

    // For a process whose resources do not change while it runs (a tool that plays a
    // level): each folder a lookup reaches is listed once and the lookups are answered
    // from the listings, so a name tried with each extension in each search folder
    // asks the disk nothing. A file added to a listed folder later is not found until
    // the search path is set again. Off by default.
    static void SetFolderListingsKept(bool keep);
};

}  // namespace Platform
