#pragma once
// A sound: its name, its length, and its encoded bytes (WAV or OGG) for the output to
// decode. The output may keep its decoded form on the clip.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, std::vector<uint8_t> bytes = {});

    const std::string& name() const { return clipName; }
    float length() const { return seconds; }
    // A clip loaded by path reads its bytes here, at the first call (the output's
    // Prepare or first play): a run without sound output never reads them.
    const std::vector<uint8_t>& bytes() const;

    // The output's decoded form, made on first play.
    std::shared_ptr<void> decoded;

    // A clip from WAV bytes (length from the header); none when they are no WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes);
    // By resource path (Platform::Resources), a ".wav"; none when missing or unreadable.
    // Read once and kept: every caller of one path shares the clip and its decoded form.
    // Only the header is read now, for the length; the bytes when first asked for.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Every clip Load has read so far.
    static std::vector<std::shared_ptr<AudioClip>> Loaded();
    // The length of WAV bytes in seconds; none when they are no PCM WAV.
    static std::optional<float> WavLength(std::span<const uint8_t> bytes);
    // The length of a WAV file as Load reads it (from its header, or its bytes when it is
    // no longer than one); none when it cannot be read or is no PCM WAV. Load takes the
    // length the content build recorded (SoundRecord) for a file as it was recorded.
    static std::optional<float> FileLength(const std::filesystem::path& file);

private:
    std::string clipName;
    float seconds;
    mutable std::vector<uint8_t> data;
    mutable std::string pendingPath;  // the resource whose bytes are not read yet
};

}  // namespace Platform
