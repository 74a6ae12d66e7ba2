#pragma once
// Scene-file name of the audio source: "AudioSource" (clipAsset, loop, playOnAwake,
// volume, mute).

namespace Platform {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Platform
