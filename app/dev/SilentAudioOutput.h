#pragma once
// The audio output of a tool run that nobody listens to and whose sounds nobody reads
// back: voices get ids, never reused, and nothing else is kept or written.

#include "platform/audio/AudioOutput.h"

namespace Dev {

class SilentAudioOutput final : public Platform::AudioOutput {
public:
    int Start(Platform::AudioClip&, bool, float, std::string_view) override { return nextVoice++; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}

private:
    int nextVoice = 1;
};

}  // namespace Dev
