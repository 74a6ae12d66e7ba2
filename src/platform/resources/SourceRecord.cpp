#include "platform/resources/SourceRecord.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/files/MappedFile.h"
#include "platform/files/PreparedBytes.h"
#include "platform/resources/Resources.h"

namespace Platform {
namespace {

constexpr char magic[4] = {'H', 'S', 'R', 'I'};
constexpr uint32_t version = 1;
constexpr int64_t untrustedNanoseconds = int64_t(3) * 1000 * 1000 * 1000;

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000 * 1000 * 1000 + t.tv_nsec; }

struct Loaded {
    std::mutex mutex;
    bool read = false;
    std::vector<SourceRecord::Entry> byPath;  // in the order of their paths
};

bool PathBefore(const SourceRecord::Entry& a, const SourceRecord::Entry& b) { return a.path < b.path; }

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

std::string RecordBytes::Head(const char (&magic)[4], uint32_t version) {
    std::string out(magic, sizeof(magic));
    PreparedBytes::Put(out, version);
    return out;
}

std::optional<PreparedBytes::Reader> RecordBytes::AfterHead(std::string_view bytes, const char (&magic)[4],
                                                            uint32_t version) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    PreparedBytes::Reader r(bytes.substr(sizeof(magic)));
    if (r.Take<uint32_t>() != version || !r.ok) return std::nullopt;
    return r;
}

void RecordBytes::PutStamp(std::string& out, const FileStamp& stamp) {
    PreparedBytes::Put(out, stamp.size);
    PreparedBytes::Put(out, stamp.inode);
    PreparedBytes::Put(out, stamp.modified);
    PreparedBytes::Put(out, stamp.changed);
}

FileStamp RecordBytes::TakeStamp(PreparedBytes::Reader& in) {
    FileStamp stamp;
    stamp.size = in.Take<uint64_t>();
    stamp.inode = in.Take<uint64_t>();
    stamp.modified = in.Take<int64_t>();
    stamp.changed = in.Take<int64_t>();
    return stamp;
}

std::optional<FileStamp> SourceRecord::StampOf(const char* path) {
    struct stat info {};
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp{uint64_t(info.st_size), uint64_t(info.st_ino), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

std::optional<SourceRecord::Entry> SourceRecord::Record(const std::string& path, uint64_t hash, int64_t now) {
    const auto stamp = StampOf(path.c_str());
    if (!stamp || stamp->modified > now - untrustedNanoseconds || stamp->changed > now - untrustedNanoseconds)
        return std::nullopt;
    return Entry{path, *stamp, hash};
}

std::string SourceRecord::Write(const std::vector<Entry>& entries) {
    std::string out = RecordBytes::Head(magic, version);
    PreparedBytes::Put(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        PreparedBytes::PutText(out, e.path);
        RecordBytes::PutStamp(out, e.stamp);
        PreparedBytes::Put(out, e.hash);
    }
    return out;
}

std::optional<std::vector<SourceRecord::Entry>> SourceRecord::Read(std::string_view bytes) {
    auto head = RecordBytes::AfterHead(bytes, magic, version);
    if (!head) return std::nullopt;
    PreparedBytes::Reader& r = *head;
    // Each entry takes at least 44 bytes: a count that could not fit is refused before reserving.
    const size_t count = r.Count(44);
    if (!r.ok) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Entry e;
        e.path = r.Text();
        e.stamp = RecordBytes::TakeStamp(r);
        e.hash = r.Take<uint64_t>();
        if (!r.ok) return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (!r.AtEnd()) return std::nullopt;
    return entries;
}

std::optional<uint64_t> SourceRecord::RecordedHash(const std::string& path) {
    Loaded& loaded = Current();
    std::lock_guard lock(loaded.mutex);
    if (!loaded.read) {
        loaded.read = true;
        if (auto found = Resources::Find(fileName)) {
            if (auto bytes = MappedFile::Open(*found)) {
                if (auto entries = Read(bytes->text())) {
                    loaded.byPath = std::move(*entries);
                    // The build writes them in order; a record written otherwise is put in order.
                    if (!std::is_sorted(loaded.byPath.begin(), loaded.byPath.end(), PathBefore))
                        std::sort(loaded.byPath.begin(), loaded.byPath.end(), PathBefore);
                }
            }
        }
    }
    const auto entry = std::lower_bound(loaded.byPath.begin(), loaded.byPath.end(), path,
                                        [](const Entry& e, const std::string& p) { return e.path < p; });
    if (entry == loaded.byPath.end() || entry->path != path) return std::nullopt;
    const auto stamp = StampOf(path.c_str());
    if (!stamp || *stamp != entry->stamp) return std::nullopt;
    return entry->hash;
}

void SourceRecord::Forget() {
    Loaded& loaded = Current();
    std::lock_guard lock(loaded.mutex);
    loaded.read = false;
    loaded.byPath.clear();
}

}  // namespace Platform
