/*
 * Registers the audio source and its five scene-file fields. Volume and mute go through their
 * setters, which clamp the volume and pass changes to playing voices; the other three are bound as
 * plain members.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentSetter.h"

namespace Platform {

void RegisterAudioComponents(ComponentRegistry& registry) {
    auto [volumeInfo, volumeBinder] = SetterField<AudioSource, float>("volume", &AudioSource::SetVolume);
    auto [muteInfo, muteBinder] = SetterField<AudioSource, bool>("mute", &AudioSource::SetMute);
    registry.Add<AudioSource>("AudioSource")
        .Field("clipAsset", &AudioSource::clipAsset)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Bind(volumeInfo, volumeBinder)
        .Bind(muteInfo, muteBinder);
}

}  // namespace Platform
