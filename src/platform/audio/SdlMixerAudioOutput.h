#pragma once
// The audio output of the game on SDL2_mixer: each voice plays on a mixer channel; a
// clip is decoded on its first play and kept on the clip. SDL's audio driver is chosen
// as SDL chooses it (SDL_AUDIODRIVER=dummy plays into nothing, for machines without
// sound).

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Platform {

class SdlMixerAudioOutput {
public:
    // Opens the audio device; null (and the reason in `error`) when it cannot.
    static std::unique_ptr<AudioOutput> Open(std::string* error = nullptr);
};

}  // namespace Platform
