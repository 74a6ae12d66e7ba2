/*
 * Loads WAV clips by resource path, works out their length from the header and puts off reading
 * longer files until their bytes are asked for. Load returns the clip already kept for a path;
 * otherwise it takes a recorded length, reads a small file whole, or reads only the head of a
 * larger one. In the first and last of these cases pendingPath is set, and the first call of
 * bytes() fetches the data.
 */
#include "platform/audio/AudioClip.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/resources/Resources.h"
#include "platform/resources/SoundRecord.h"

namespace Platform {

namespace {
// Each byte is widened before its shift: a top byte of 128 or more shifted by 24 would not fit a
// signed int.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, std::vector<uint8_t> bytes)
    : clipName(std::move(name)), seconds(lengthSeconds), data(std::move(bytes)) {}

namespace {

// The length from a WAV's first bytes `b` of a file of `fileSize` bytes.
std::optional<float> HeaderLength(std::span<const uint8_t> b, size_t fileSize) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Le32(b.data() + at + 4);
        const uint8_t* body = b.data() + at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || at + 8 + 16 > b.size() || Le16(body) != 1) return std::nullopt;  // PCM only
            byteRate = Le32(body + 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // The fmt chunk has to come before data, since the length is bytes divided by its byte
            // rate.
            if (byteRate == 0) return std::nullopt;
            // Counted from the file size because b may hold only the head. With the data chunk at
            // offset 36, a file of 176444 bytes and a byte rate of 88200, 176400 bytes give 2
            // seconds; a larger size field is cut to that.
            size_t available = fileSize - (at + 8);
            return float(std::min<size_t>(size, available)) / float(byteRate);
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

constexpr size_t headerBytes = 4096;

// The file's first `count` bytes; nothing when it cannot be opened or is shorter. A
// descriptor and one read: a stream's buffers and locale are more than a header needs.
std::optional<std::vector<uint8_t>> ReadHead(const std::filesystem::path& file, size_t count) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> head(count);
    size_t got = 0;
    while (got < count) {
        // One read may bring fewer bytes than asked, so the next goes on from got; an interrupted
        // call is repeated, and end of file or another error stops the loop.
        const ssize_t n = ::pread(fd, head.data() + got, count - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got < count) return std::nullopt;
    return head;
}

}  // namespace

std::optional<float> AudioClip::WavLength(std::span<const uint8_t> b) { return HeaderLength(b, b.size()); }

std::optional<float> AudioClip::FileLength(const std::filesystem::path& file) {
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    // A file no longer than the header is read whole, as Load reads it.
    const auto head = ReadHead(file, std::min<size_t>(size_t(fileSize), headerBytes));
    if (!head) return std::nullopt;
    return HeaderLength(*head, size_t(fileSize));
}

const std::vector<uint8_t>& AudioClip::bytes() const {
    if (!pendingPath.empty()) {
        // The path is taken away before the read, so the file is tried once; if that fails, data
        // stays as it was and later calls return it unchanged.
        const std::string path = std::move(pendingPath);
        pendingPath.clear();
        if (auto read = Resources::LoadBytes(path)) data = std::move(*read);
    }
    return data;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes) {
    auto length = WavLength(bytes);
    if (!length) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), *length, std::move(bytes));
}

namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& LoadedByPath() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    return loaded;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& loaded = LoadedByPath();
    if (auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto file = Resources::Find(resourcePath);
    // Failures are not stored, so a later call for the same path tries again.
    if (!file) return nullptr;
    if (const auto recorded = SoundRecord::RecordedLength(file->native())) {
        auto clip = std::make_shared<AudioClip>(std::filesystem::path(resourcePath).stem().string(), *recorded);
        clip->pendingPath = std::string(resourcePath);
        loaded.emplace(std::string(resourcePath), clip);
        return clip;
    }
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(*file, error);
    if (error) return nullptr;
    std::shared_ptr<AudioClip> clip;
    // A file of 4096 bytes is read whole here, one of 4097 only up to its head.
    if (fileSize <= headerBytes) {
        auto bytes = Resources::LoadBytes(resourcePath);
        if (!bytes) return nullptr;
        clip = FromWav(std::filesystem::path(resourcePath).stem().string(), std::move(*bytes));
    } else {
        Resources::NoteRead(resourcePath);
        const auto head = ReadHead(*file, headerBytes);
        if (!head) return nullptr;
        auto length = HeaderLength(*head, size_t(fileSize));
        if (!length) return nullptr;
        clip = std::make_shared<AudioClip>(std::filesystem::path(resourcePath).stem().string(), *length);
        clip->pendingPath = std::string(resourcePath);
    }
    if (clip) loaded.emplace(std::string(resourcePath), clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::Loaded() {
    // The returned pointers are copies in path order, so the caller can load more clips while
    // going through them.
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const auto& [path, clip] : LoadedByPath()) clips.push_back(clip);
    return clips;
}

}  // namespace Platform
