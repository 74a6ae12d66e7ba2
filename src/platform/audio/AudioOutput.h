#pragma once
// Where sound goes: the SDL2_mixer output in the game, the recorder in tests and
// headless runs, a silent one in hotel-dev play. Audio sources start voices on it; a
// voice id is never reused, so stopping a voice that has ended is harmless.

#include <memory>
#include <string_view>

namespace Platform {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // A new voice playing the clip from its start; -1 when none could start. `source`
    // names the audio source (its scene path) for the recorder.
    virtual int Start(AudioClip& clip, bool loop, float volume, std::string_view source) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Makes the clip ready to start (decoded) ahead of its first play.
    virtual void Prepare(AudioClip&) {}
};

class Audio {
public:
    // The output in use; a recorder until the program installs another.
    static AudioOutput& Output();
    // Installs an output (null: back to a new recorder).
    static void SetOutput(std::unique_ptr<AudioOutput> output);
    // Has the output prepare every clip read so far (AudioClip::Loaded).
    static void PrepareLoadedClips();
};

}  // namespace Platform
