/*
 * Turns scene-file values into loaded sound clips, with the list reader passing each item through
 * the single reader.
 */
#include "scene/audio/ClipField.h"

#include <stdexcept>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneFileBindContext.h"
#include "platform/scene/SceneFileValue.h"

namespace Core::Managers::Audio {

std::shared_ptr<::Platform::AudioClip> ReadClip(const ::Platform::SceneFileValue& value,
                                               ::Platform::SceneFileBindContext&) {
    // A null value is a clip left unset, which is allowed; a path that does not load throws
    // instead.
    if (value.IsNull()) return nullptr;
    const std::string& path = value.AsText();
    auto clip = ::Platform::AudioClip::Load(path);
    if (!clip) throw std::invalid_argument("no PCM WAV clip at \"" + path + "\"");
    return clip;
}

std::vector<std::shared_ptr<::Platform::AudioClip>> ReadClips(const ::Platform::SceneFileValue& value,
                                                             ::Platform::SceneFileBindContext& context) {
    std::vector<std::shared_ptr<::Platform::AudioClip>> clips;
    // A null item stays in the list as a null clip, so positions match the file.
    for (const auto& item : value.AsList()) clips.push_back(ReadClip(item, context));
    return clips;
}

}  // namespace Core::Managers::Audio
