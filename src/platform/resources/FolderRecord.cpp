#include "platform/resources/FolderRecord.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>

#include "platform/files/MappedFile.h"
#include "platform/files/PreparedBytes.h"

namespace Platform {
namespace {

constexpr char magic[4] = {'H', 'F', 'R', 'I'};
constexpr uint32_t version = 1;
// An entry as it lies in the record's bytes: its names are read only when asked for.
struct Skimmed {
    std::string_view path;
    FileStamp stamp;
    size_t count = 0;
    std::string_view names;
};

// The entries of a record, in the order written; none when the bytes are no record of
// this version or are cut short.
std::optional<std::vector<Skimmed>> Skim(std::string_view bytes) {
    auto head = RecordBytes::AfterHead(bytes, magic, version);
    if (!head) return std::nullopt;
    PreparedBytes::Reader& r = *head;
    // Each entry takes at least 40 bytes, each name at least 4: a count that could not
    // fit is refused before reserving.
    const size_t count = r.Count(40);
    if (!r.ok) return std::nullopt;
    std::vector<Skimmed> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Skimmed e;
        e.path = r.TextView();
        e.stamp = RecordBytes::TakeStamp(r);
        e.count = r.Count(4);
        const std::string_view names = r.Rest();
        for (size_t n = 0; n < e.count && r.ok; ++n) r.TextView();
        if (!r.ok) return std::nullopt;
        e.names = names.substr(0, names.size() - r.Rest().size());
        entries.push_back(e);
    }
    if (!r.AtEnd()) return std::nullopt;
    return entries;
}

template <typename Each> void EachName(const Skimmed& e, Each&& each) {
    PreparedBytes::Reader r(e.names);
    for (size_t n = 0; n < e.count; ++n) each(r.TextView());
}

struct Loaded {
    std::mutex mutex;
    bool read = false;
    std::optional<MappedFile> bytes;
    std::vector<Skimmed> byPath;  // in the order of their paths, viewing `bytes`
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

bool PathBefore(const Skimmed& a, const Skimmed& b) { return a.path < b.path; }

// The names of the folder's regular files, in order; none when the folder cannot be
// read or holds an entry that is not plainly a file or a folder.
std::optional<std::vector<std::string>> PlainFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    bool plain = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_REG) names.emplace_back(entry->d_name);
        else if (entry->d_type != DT_DIR) plain = false;
    }
    ::closedir(dir);
    if (!plain) return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::optional<FileStamp> FolderRecord::StampOf(const char* path) {
    struct stat info {};
    if (::stat(path, &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FileStamp::Of(info);
}

std::optional<FolderRecord::Entry> FolderRecord::Record(const std::string& folder, int64_t now) {
    const auto stamp = StampOf(folder.c_str());
    if (!stamp || !stamp->TrustedAt(now)) return std::nullopt;
    auto files = PlainFiles(folder);
    if (!files || StampOf(folder.c_str()) != stamp) return std::nullopt;
    return Entry{folder, *stamp, std::move(*files)};
}

std::string FolderRecord::Write(const std::vector<Entry>& entries) {
    std::string out = RecordBytes::Head(magic, version);
    PreparedBytes::Put(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        PreparedBytes::PutText(out, e.path);
        RecordBytes::PutStamp(out, e.stamp);
        PreparedBytes::Put(out, uint32_t(e.files.size()));
        for (const std::string& name : e.files) PreparedBytes::PutText(out, name);
    }
    return out;
}

std::optional<std::vector<FolderRecord::Entry>> FolderRecord::Read(std::string_view bytes) {
    const auto skimmed = Skim(bytes);
    if (!skimmed) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(skimmed->size());
    for (const Skimmed& e : *skimmed) {
        Entry& entry = entries.emplace_back(Entry{std::string(e.path), e.stamp, {}});
        entry.files.reserve(e.count);
        EachName(e, [&](std::string_view name) { entry.files.emplace_back(name); });
    }
    return entries;
}

bool FolderRecord::ListRecorded(const std::string& folder, const std::vector<std::filesystem::path>& searchFolders,
                                const std::function<void(std::string_view name)>& each) {
    Loaded& loaded = Current();
    std::lock_guard lock(loaded.mutex);
    if (!loaded.read) {
        loaded.read = true;
        for (const auto& searched : searchFolders) {
            auto bytes = MappedFile::Open(searched / fileName);
            if (!bytes) continue;
            if (auto entries = Skim(bytes->text())) {
                loaded.bytes = std::move(bytes);
                loaded.byPath = std::move(*entries);
                // The build writes them in order; a record written otherwise is put in order.
                if (!std::is_sorted(loaded.byPath.begin(), loaded.byPath.end(), PathBefore))
                    std::sort(loaded.byPath.begin(), loaded.byPath.end(), PathBefore);
            }
            break;
        }
    }
    const auto entry = std::lower_bound(loaded.byPath.begin(), loaded.byPath.end(), std::string_view(folder),
                                        [](const Skimmed& e, std::string_view p) { return e.path < p; });
    if (entry == loaded.byPath.end() || entry->path != folder) return false;
    const auto stamp = StampOf(folder.c_str());
    if (!stamp || *stamp != entry->stamp) return false;
    EachName(*entry, each);
    return true;
}

void FolderRecord::Forget() {
    Loaded& loaded = Current();
    std::lock_guard lock(loaded.mutex);
    loaded.read = false;
    loaded.byPath.clear();
    loaded.bytes.reset();
}

}  // namespace Platform
