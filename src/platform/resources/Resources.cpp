/*
 * Turns a resource's path into a file under the search folders and reads or maps it. Find and
 * FindText answer either from the disk, with a stat for each candidate, or from folder listings
 * kept in memory, which are filled as lookups reach new folders. LoadBytes, LoadText and Map go
 * through FindText, tell the observer and then open the file. The search path, the listings and
 * the observer are process-wide state; a change of the search path also drops the listings and the
 * records read from the old folders.
 */
#include "platform/resources/Resources.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/resources/FolderRecord.h"
#include "platform/resources/SoundRecord.h"
#include "platform/resources/SourceRecord.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DefaultSearchPath() {
    return {fs::path(HOTEL_RESOURCES_DIR), fs::path(HOTEL_CONTENT_DIR) / "resources"};
}

std::vector<fs::path>& Current() {
    static std::vector<fs::path> folders = DefaultSearchPath();
    return folders;
}

// Each component is checked, so "a/../b" is refused even though it would end up inside the folder,
// while a name such as "a..b" passes.
bool IsSafeRelative(const fs::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// Follows links, and any error, such as a missing file or a folder that may not be entered, counts
// as no file.
bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// The names of the files in each folder a lookup reached, when they are kept.
struct FolderListings {
    // Guards files, and is held through a whole lookup, including the listing of a folder reached
    // for the first time.
    std::mutex mutex;
    // Atomic because Find and FindText look at it before they take the mutex.
    std::atomic<bool> keep{false};
    // A missing folder has an entry too, with an empty set, so it is not tried on the disk again.
    std::unordered_map<std::string, std::unordered_set<std::string>> files;  // by folder
};

FolderListings& Listings() {
    static FolderListings listings;
    return listings;
}

// A missing folder lists nothing. A link counts as a file when it leads to one. A folder
// as the content build recorded it is not read again.
std::unordered_set<std::string> ListFiles(const fs::path& folder) {
    std::unordered_set<std::string> names;
    // The search folders are handed in, since this runs under the listings' mutex: a call of
    // Resources::Find from here would lock it a second time.
    if (FolderRecord::ListRecorded(folder.native(), Current(), [&](std::string_view name) { names.emplace(name); }))
        return names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        // An entry the system reports as a regular file is taken without a stat; only links and
        // entries of unreported kind cost one.
        const bool file = entry->d_type == DT_REG ||
                          ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && IsFile(folder / entry->d_name));
        if (file) names.emplace(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// Serves the paths that are safe but not plain, such as "./a" or "a//b". The caller holds the
// listings' mutex.
std::optional<fs::path> FindListed(FolderListings& listings, const fs::path& relative) {
    const fs::path below = relative.parent_path();
    const std::string name = relative.filename().string();
    for (auto& folder : Current()) {
        const fs::path dir = below.empty() ? folder : folder / below;
        // The entry is claimed and looked up in one step; the folder is listed only when it was
        // not there before.
        auto [listing, added] = listings.files.try_emplace(dir.native());
        if (added) listing->second = ListFiles(dir);
        const auto& files = listing->second;
        if (files.count(name)) return dir / name;
        // The extensions are tried before the next folder: "Bundle.csv" in the first folder wins
        // over "Bundle.bytes" in the second.
        for (auto& extension : Resources::Extensions()) {
            if (std::string withExtension = name + extension; files.count(withExtension)) return dir / withExtension;
        }
    }
    return std::nullopt;
}

// A plain relative path: names joined by single slashes, none of them "." or "..".
bool IsPlainRelative(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        // With no slash left, find gives npos and min turns it into the path's size, which marks
        // the last part. For "a/" the last part starts at 2, the size, so it is empty and the path
        // is refused.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

// The folder joined with a relative name, as the path library joins them.
std::string Joined(const std::string& folder, std::string_view relative) {
    // "/r" and "a/b" give "/r/a/b", and so does "/r/", as a slash is added only where none ends
    // the folder. An empty folder leaves the relative name alone.
    std::string joined;
    joined.reserve(folder.size() + 1 + relative.size());
    joined = folder;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}

// FindListed for a plain relative path, with strings instead of the path library's
// parsing: the same folders listed, the same answer, as the path's text.
std::optional<std::string> FindListedPlain(FolderListings& listings, std::string_view relative) {
    // "settings/keys" splits into the folder "settings" and the name "keys"; "Bundle" has no
    // slash, so it is looked for in the search folder itself.
    const size_t slash = relative.rfind('/');
    const std::string_view below = slash == std::string_view::npos ? std::string_view() : relative.substr(0, slash);
    const std::string_view name = slash == std::string_view::npos ? relative : relative.substr(slash + 1);
    // One string serves all the tries, so its storage is reused instead of allocated for each
    // extension.
    std::string candidate;
    for (auto& folder : Current()) {
        std::string dir = below.empty() ? folder.native() : Joined(folder.native(), below);
        auto [listing, added] = listings.files.try_emplace(dir);
        if (added) listing->second = ListFiles(fs::path(dir));
        const auto& files = listing->second;
        candidate.assign(name);
        if (files.count(candidate)) return Joined(dir, candidate);
        for (auto& extension : Resources::Extensions()) {
            candidate.assign(name);
            candidate += extension;
            if (files.count(candidate)) return Joined(dir, candidate);
        }
    }
    return std::nullopt;
}

void ForgetListings() {
    // The records are forgotten before the listings' mutex is taken. A lookup in a sound or source
    // record holds that record's mutex while Resources::Find takes this one, so taking them here
    // in the opposite order could deadlock.
    SourceRecord::Forget();
    FolderRecord::Forget();
    SoundRecord::Forget();
    auto& listings = Listings();
    std::lock_guard lock(listings.mutex);
    listings.files.clear();
}

// Holds an empty function until one is set, which NoteRead tests for before calling.
Resources::ReadObserver& Observer() {
    static Resources::ReadObserver observer;
    return observer;
}

// Through the system's calls, not a file stream: a stream's buffer, locale and seeks
// cost more than the read for the small files most resources are.
template <typename Container>
std::optional<Container> ReadWhole(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } close{fd};
    struct stat info {};
    // The size is asked of the open descriptor, not the path, so it belongs to the very file being
    // read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || info.st_size < 0) return std::nullopt;
    Container content(static_cast<size_t>(info.st_size), 0);
    size_t done = 0;
    // A read may return fewer bytes than asked for, so it is repeated until the size is reached.
    // An empty file skips the loop and gives empty content, not none; bytes appended after the
    // fstat are not read.
    while (done < content.size()) {
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(content.data()) + done, content.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;  // an error, or the file was cut short meanwhile
        done += static_cast<size_t>(got);
    }
    return content;
}

}  // namespace

const std::vector<std::string>& Resources::Extensions() {
    static const std::vector<std::string> extensions{".bytes", ".txt", ".json", ".csv"};
    return extensions;
}

// With listings kept, a miss there is final and the disk is not asked. A plain path needs no
// further check, as it can hold neither a leading slash nor "..".
std::optional<fs::path> Resources::Find(std::string_view path) {
    if (auto& listings = Listings(); listings.keep && IsPlainRelative(path)) {
        std::lock_guard lock(listings.mutex);
        if (auto found = FindListedPlain(listings, path)) return fs::path(std::move(*found));
        return std::nullopt;
    }
    const fs::path relative(path);
    if (!IsSafeRelative(relative)) return std::nullopt;
    if (auto& listings = Listings(); listings.keep) {
        std::lock_guard lock(listings.mutex);
        return FindListed(listings, relative);
    }
    for (auto& folder : Current()) {
        fs::path exact = folder / relative;
        if (IsFile(exact)) return exact;
        for (auto& extension : Extensions()) {
            fs::path withExtension = exact;
            // Appends to the whole name instead of replacing an extension: "a.b" becomes
            // "a.b.bytes".
            withExtension += extension;
            if (IsFile(withExtension)) return withExtension;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::FindText(std::string_view path) {
    if (auto& listings = Listings(); listings.keep && IsPlainRelative(path)) {
        std::lock_guard lock(listings.mutex);
        return FindListedPlain(listings, path);
    }
    // Reached with the mutex free, which matters because Find may lock it itself.
    if (auto found = Resources::Find(path)) return found->native();
    return std::nullopt;
}

void Resources::SetReadObserver(ReadObserver observer) { Observer() = std::move(observer); }

void Resources::NoteRead(std::string_view path) {
    if (Observer()) Observer()(path);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto found = FindText(path);
    if (!found) return std::nullopt;
    // Told only once the path is found, but before the file is opened, so a file that then fails
    // to be read has been noted as well.
    NoteRead(path);
    return ReadWhole<std::vector<uint8_t>>(found->c_str());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto found = FindText(path);
    if (!found) return std::nullopt;
    NoteRead(path);
    return ReadWhole<std::string>(found->c_str());
}

std::optional<MappedFile> Resources::Map(std::string_view path) {
    auto found = FindText(path);
    if (!found) return std::nullopt;
    NoteRead(path);
    return MappedFile::Open(found->c_str());
}

const std::vector<fs::path>& Resources::SearchPath() { return Current(); }

void Resources::SetSearchPath(std::vector<fs::path> folders) {
    // The new folders are in place before anything is forgotten, so the next lookup fills the
    // listings from them.
    Current() = std::move(folders);
    ForgetListings();
}

void Resources::ResetSearchPath() {
    Current() = DefaultSearchPath();
    ForgetListings();
}

void Resources::SetFolderListingsKept(bool keep) {
    auto& listings = Listings();
    std::lock_guard lock(listings.mutex);
    listings.keep = keep;
    // Cleared whichever way the switch goes, so turning the listings on again lists the folders
    // anew. The records stay loaded.
    listings.files.clear();
}

}  // namespace Platform
