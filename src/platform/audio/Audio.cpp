/*
 * Holds the process's one audio output, an AudioRecorder until SetOutput installs another, and
 * hands it the loaded clips to prepare.
 */
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"

namespace Platform {

namespace {
std::unique_ptr<AudioOutput>& Current() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<AudioRecorder>();
    return output;
}
}  // namespace

AudioOutput& Audio::Output() { return *Current(); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    // Null installs a fresh recorder, so Output always has an object to dereference.
    Current() = output ? std::move(output) : std::make_unique<AudioRecorder>();
}

void Audio::PrepareLoadedClips() {
    for (const auto& clip : AudioClip::Loaded()) Output().Prepare(*clip);
}

}  // namespace Platform
