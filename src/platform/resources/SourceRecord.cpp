/*
 * Takes stamps of files, decides whether they are old enough to rely on, and stores them with each
 * source's hash. The head and stamp helpers are shared with the other records, so a change to them
 * alters those formats too. RecordedHash answers from a record loaded once and kept until Forget.
 */
#include "platform/resources/SourceRecord.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/files/PreparedBytes.h"
#include "platform/resources/StampedRecord.h"

namespace Platform {
namespace {

constexpr char magic[4] = {'H', 'S', 'R', 'I'};
constexpr uint32_t version = 1;
constexpr int64_t untrustedNanoseconds = int64_t(3) * 1000 * 1000 * 1000;

// The seconds are widened before multiplying, so the product is made in 64 bits: 2 s and 5 ns give
// 2000000005.
int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000 * 1000 * 1000 + t.tv_nsec; }

}  // namespace

FileStamp FileStamp::Of(const struct ::stat& info) {
    return FileStamp{uint64_t(info.st_size), uint64_t(info.st_ino), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

bool FileStamp::TrustedAt(int64_t now) const {
    // Both times must be at least three seconds old: at 10 s, a file changed at 7 s passes and one
    // changed at 8 s does not. A time later than now fails too.
    return modified <= now - untrustedNanoseconds && changed <= now - untrustedNanoseconds;
}

std::string RecordBytes::Head(const char (&magic)[4], uint32_t version) {
    std::string out(magic, sizeof(magic));
    PreparedBytes::Put(out, version);
    return out;
}

std::optional<PreparedBytes::Reader> RecordBytes::AfterHead(std::string_view bytes, const char (&magic)[4],
                                                            uint32_t version) {
    // The length is checked first, so the comparison cannot run past the end of short or empty
    // bytes.
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    PreparedBytes::Reader r(bytes.substr(sizeof(magic)));
    // Bytes that end within the version clear the reader's ok flag and are refused like a wrong
    // version.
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
    // The fields must be taken in the order and widths PutStamp writes, 32 bytes in all, a size
    // StampedRecord::Read counts on.
    FileStamp stamp;
    stamp.size = in.Take<uint64_t>();
    stamp.inode = in.Take<uint64_t>();
    stamp.modified = in.Take<int64_t>();
    stamp.changed = in.Take<int64_t>();
    return stamp;
}

std::optional<FileStamp> SourceRecord::StampOf(const char* path) {
    struct stat info {};
    // Follows a link to its target; a folder or other special file has no stamp here.
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileStamp::Of(info);
}

std::optional<SourceRecord::Entry> SourceRecord::Record(const std::string& path, uint64_t hash, int64_t now) {
    const auto stamp = StampOf(path.c_str());
    if (!stamp || !stamp->TrustedAt(now)) return std::nullopt;
    // The hash is stored as the caller gave it, not checked against the file.
    return Entry{path, *stamp, hash};
}

std::string SourceRecord::Write(const std::vector<Entry>& entries) {
    return StampedRecord::Write<Entry, &Entry::hash>(magic, version, entries);
}

std::optional<std::vector<SourceRecord::Entry>> SourceRecord::Read(std::string_view bytes) {
    return StampedRecord::Read<Entry, &Entry::hash>(bytes, magic, version);
}

namespace {
StampedRecord::Kept<SourceRecord::Entry, &SourceRecord::Entry::hash>& KeptSources() {
    static StampedRecord::Kept<SourceRecord::Entry, &SourceRecord::Entry::hash> kept(SourceRecord::fileName,
                                                                                     &SourceRecord::Read);
    return kept;
}
}  // namespace

std::optional<uint64_t> SourceRecord::RecordedHash(const std::string& path) { return KeptSources().Find(path); }

void SourceRecord::Forget() { KeptSources().Forget(); }

}  // namespace Platform
