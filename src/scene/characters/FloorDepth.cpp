#include "scene/characters/FloorDepth.h"

#include "platform/scene/GameObject.h"

namespace World::Hotel::Characters {

void FloorDepth::Apply() {
    const Platform::Transform& feet = floor ? *floor : transform();
    Platform::Vector3 at = transform().position();
    at.z = feet.position().y + offset;
    transform().SetPosition(at);
}

}  // namespace World::Hotel::Characters
