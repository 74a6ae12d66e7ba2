#pragma once
// A record the content build writes of files by their paths, each with its file's stamp
// and one value (a source's hash, a sound's length): its bytes, and the record found
// among the resources, kept once read. `Entry` has `path`, `stamp` and the member
// `value` points at.

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/files/MappedFile.h"
#include "platform/files/PreparedBytes.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SourceRecord.h"

namespace Platform::StampedRecord {

template <class Entry, auto value>
std::string Write(const char (&magic)[4], uint32_t version, const std::vector<Entry>& entries) {
    std::string out = RecordBytes::Head(magic, version);
    PreparedBytes::Put(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        PreparedBytes::PutText(out, e.path);
        RecordBytes::PutStamp(out, e.stamp);
        PreparedBytes::Put(out, e.*value);
    }
    return out;
}

// None when the bytes are no record of this kind and version or are cut short.
template <class Entry, auto value>
std::optional<std::vector<Entry>> Read(std::string_view bytes, const char (&magic)[4], uint32_t version) {
    using Value = std::remove_cvref_t<decltype(std::declval<Entry&>().*value)>;
    auto head = RecordBytes::AfterHead(bytes, magic, version);
    if (!head) return std::nullopt;
    PreparedBytes::Reader& r = *head;
    // Each entry takes at least its path's count, the stamp and the value: a count that
    // could not fit is refused before reserving.
    const size_t count = r.Count(4 + 32 + sizeof(Value));
    if (!r.ok) return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Entry e;
        e.path = r.Text();
        e.stamp = RecordBytes::TakeStamp(r);
        e.*value = r.Take<Value>();
        if (!r.ok) return std::nullopt;
        entries.push_back(std::move(e));
    }
    if (!r.AtEnd()) return std::nullopt;
    return entries;
}

// The record named `fileName` in the first folder of the resources that has it, read at
// the first look and kept in the order of its paths.
template <class Entry, auto value> class Kept {
public:
    using Value = std::remove_cvref_t<decltype(std::declval<Entry&>().*value)>;
    using Reader = std::optional<std::vector<Entry>> (*)(std::string_view);

    Kept(const char* fileName, Reader read) : fileName(fileName), read(read) {}

    // The value recorded for the file at `path` (as the resources found it), while the
    // file bears the recorded stamp.
    std::optional<Value> Find(const std::string& path) {
        std::lock_guard lock(mutex);
        if (!loaded) {
            loaded = true;
            if (auto found = Resources::Find(fileName)) {
                if (auto bytes = MappedFile::Open(*found)) {
                    if (auto entries = read(bytes->text())) {
                        byPath = std::move(*entries);
                        // The build writes them in order; a record written otherwise is put in order.
                        const auto before = [](const Entry& a, const Entry& b) { return a.path < b.path; };
                        if (!std::is_sorted(byPath.begin(), byPath.end(), before))
                            std::sort(byPath.begin(), byPath.end(), before);
                    }
                }
            }
        }
        const auto entry = std::lower_bound(byPath.begin(), byPath.end(), path,
                                            [](const Entry& e, const std::string& p) { return e.path < p; });
        if (entry == byPath.end() || entry->path != path) return std::nullopt;
        const auto stamp = SourceRecord::StampOf(path.c_str());
        if (!stamp || *stamp != entry->stamp) return std::nullopt;
        return (*entry).*value;
    }
    // Read again at the next look (after the search path changed).
    void Forget() {
        std::lock_guard lock(mutex);
        loaded = false;
        byPath.clear();
    }

private:
    const char* fileName;
    Reader read;
    std::mutex mutex;
    bool loaded = false;
    std::vector<Entry> byPath;
};

}  // namespace Platform::StampedRecord
