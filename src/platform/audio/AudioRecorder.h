#pragma once
// The headless audio output: plays nothing and writes what it was asked, one line per
// call, stamped with the real time of the frame:
//
//   "0.00 Sounds/Music start theme loop 0.30"
//   "0.50 Sounds/Music volume 0.15"
//   "1.00 Sounds/Music stop theme"
//
// Volumes are written with two decimals; a volume call that does not change the
// written value is not written again. It keeps the last `maxLines` lines, so a long
// headless run does not grow without end.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Platform {

class AudioRecorder : public AudioOutput {
public:
    static constexpr size_t maxLines = 10000;

    int Start(AudioClip& clip, bool loop, float volume, std::string_view source) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

    const std::vector<std::string>& lines() const { return log; }
    void Clear() { log.clear(); }
    // Voices started and not stopped yet (sources stop their voices when the clip ends).
    int liveVoices() const { return int(voices.size()); }

private:
    struct Voice {
        std::string source;
        std::string clip;
        std::string volume;
    };
    void Write(const Voice& v, const std::string& what);

    int nextVoice = 1;
    std::map<int, Voice> voices;
    std::vector<std::string> log;
};

}  // namespace Platform
