#include "platform/resources/SoundRecord.h"

#include <algorithm>
#include <mutex>

#include "platform/files/MappedFile.h"
#include "platform/files/PreparedBytes.h"
#include "platform/resources/Resources.h"

namespace Platform {
namespace {

constexpr char magic[4] = {'H', 'S', 'D', 'R'};
constexpr uint32_t version = 1;

struct Loaded {
    std::mutex mutex;
    bool read = false;
    std::vector<SoundRecord::Entry> byPath;  // in the order of their paths
};

bool PathBefore(const SoundRecord::Entry& a, const SoundRecord::Entry& b) { return a.path < b.path; }

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

std::optional<SoundRecord::Entry> SoundRecord::Record(const std::string& path, float seconds, int64_t now) {
    // The same trust as a source's: its hash stands for the length.
    const auto source = SourceRecord::Record(path, 0, now);
    if (!source) return std::nullopt;
    return Entry{path, source->stamp, seconds};
}

std::string SoundRecord::Write(const std::vector<Entry>& entries) {
    std::string out = RecordBytes::Head(magic, version);
    PreparedBytes::Put(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        PreparedBytes::PutText(out, e.path);
        RecordBytes::PutStamp(out, e.stamp);
        PreparedBytes::Put(out, e.seconds);
    }
    return out;
}

std::optional<std::vector<SoundRecord::Entry>> SoundRecord::Read(std::string_view bytes) {
    auto head = RecordBytes::AfterHead(bytes, magic, version);
    if (!head) return std::nullopt;
    PreparedBytes::Reader& r = *head;
    // Each entry takes at least 40 bytes: a count that could not fit is refused before reserving.
    const size_t count = r.Count(40);
    if (!r.ok) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Entry e;
        e.path = r.Text();
        e.stamp = RecordBytes::TakeStamp(r);
        e.seconds = r.Take<float>();
        if (!r.ok) return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (!r.AtEnd()) return std::nullopt;
    return entries;
}

std::optional<float> SoundRecord::RecordedLength(const std::string& path) {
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
    const auto stamp = SourceRecord::StampOf(path.c_str());
    if (!stamp || *stamp != entry->stamp) return std::nullopt;
    return entry->seconds;
}

void SoundRecord::Forget() {
    Loaded& loaded = Current();
    std::lock_guard lock(loaded.mutex);
    loaded.read = false;
    loaded.byPath.clear();
}

}  // namespace Platform
