/*
 * Turns each audio call into a line of text and keeps a table of started voices, so later calls
 * that carry only an id can name the source and clip. Calls with an unknown or already stopped id
 * write nothing. Ids count up from 1 and Start never fails here.
 */
#include "platform/audio/AudioRecorder.h"

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {
std::string VolumeText(float v) { return fmt::format("{:.2f}", v); }
}  // namespace

void AudioRecorder::Write(const Voice& v, const std::string& what) {
    // At 10000 lines the oldest 5000 go in one cut, so the costly shift of the vector is rare and
    // at least 5000 earlier lines remain.
    if (log.size() >= maxLines) log.erase(log.begin(), log.begin() + maxLines / 2);
    log.push_back(fmt::format("{:.2f} {} {}", Time::unscaledTime(), v.source, what));
}

int AudioRecorder::Start(AudioClip& clip, bool loop, float volume, std::string_view source) {
    int id = nextVoice++;
    Voice v{std::string(source), clip.name(), VolumeText(volume)};
    Write(v, fmt::format("start {}{} {}", clip.name(), loop ? " loop" : "", v.volume));
    voices[id] = std::move(v);
    return id;
}

void AudioRecorder::Stop(int voice) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    Write(it->second, "stop " + it->second.clip);
    voices.erase(it);
}

void AudioRecorder::Pause(int voice) {
    if (auto it = voices.find(voice); it != voices.end()) Write(it->second, "pause " + it->second.clip);
}

void AudioRecorder::Resume(int voice) {
    if (auto it = voices.find(voice); it != voices.end()) Write(it->second, "resume " + it->second.clip);
}

void AudioRecorder::SetVolume(int voice, float volume) {
    auto it = voices.find(voice);
    if (it == voices.end()) return;
    std::string text = VolumeText(volume);
    // Compares the rounded texts: 0.301 after 0.304 is "0.30" both times and writes nothing.
    if (text == it->second.volume) return;
    it->second.volume = text;
    Write(it->second, "volume " + text);
}

}  // namespace Platform
