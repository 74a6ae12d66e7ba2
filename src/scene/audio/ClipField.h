#pragma once
// Sound clips in scene files: a field holds the clip's resource path ("Audio/Sounds/
// request.wav"), and the clip is loaded when the file is read. A missing file, or one
// that is no PCM WAV, fails the load (and the scene check) naming the path.

#include <memory>
#include <vector>

namespace Platform {
class AudioClip;
class SceneFileBindContext;
class SceneFileValue;
}  // namespace Platform

namespace Core::Managers::Audio {

std::shared_ptr<::Platform::AudioClip> ReadClip(const ::Platform::SceneFileValue& value,
                                               ::Platform::SceneFileBindContext& context);
std::vector<std::shared_ptr<::Platform::AudioClip>> ReadClips(const ::Platform::SceneFileValue& value,
                                                             ::Platform::SceneFileBindContext& context);

}  // namespace Core::Managers::Audio
