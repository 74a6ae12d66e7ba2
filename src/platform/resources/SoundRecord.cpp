/*
 * Stores the lengths of sounds by path and stamp, using StampedRecord for the bytes and the lookup
 * and SourceRecord for the stamp. Record and Write make the index; RecordedLength loads it at its
 * first call and checks the file's stamp at each hit.
 */
#include "platform/resources/SoundRecord.h"

#include "platform/resources/StampedRecord.h"

namespace Platform {
namespace {

constexpr char magic[4] = {'H', 'S', 'D', 'R'};
// Read refuses any other number, so a change in an entry's layout needs a new one.
constexpr uint32_t version = 1;

}  // namespace

std::optional<SoundRecord::Entry> SoundRecord::Record(const std::string& path, float seconds, int64_t now) {
    // The same trust as a source's: its hash stands for the length.
    const auto source = SourceRecord::Record(path, 0, now);
    // None for a path that is no regular file as well as for one changed too recently.
    if (!source) return std::nullopt;
    return Entry{path, source->stamp, seconds};
}

std::string SoundRecord::Write(const std::vector<Entry>& entries) {
    return StampedRecord::Write<Entry, &Entry::seconds>(magic, version, entries);
}

std::optional<std::vector<SoundRecord::Entry>> SoundRecord::Read(std::string_view bytes) {
    return StampedRecord::Read<Entry, &Entry::seconds>(bytes, magic, version);
}

namespace {
// The one instance shared by RecordedLength and Forget, built at first use.
StampedRecord::Kept<SoundRecord::Entry, &SoundRecord::Entry::seconds>& KeptSounds() {
    static StampedRecord::Kept<SoundRecord::Entry, &SoundRecord::Entry::seconds> kept(SoundRecord::fileName,
                                                                                      &SoundRecord::Read);
    return kept;
}
}  // namespace

std::optional<float> SoundRecord::RecordedLength(const std::string& path) { return KeptSounds().Find(path); }

void SoundRecord::Forget() { KeptSounds().Forget(); }

}  // namespace Platform
