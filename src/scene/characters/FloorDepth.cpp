/*
 * Turns the feet's height on the floor into this object's depth, leaving its x and y alone. It
 * runs on enabling and in each late update while drawn looks are updated.
 */
#include "scene/characters/FloorDepth.h"

#include "platform/render/DrawnLooks.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Characters {

void FloorDepth::Awake() { SetLateUpdates(Platform::DrawnLooks::updated()); }

void FloorDepth::OnEnable() {
    SetLateUpdates(Platform::DrawnLooks::updated());
    if (Platform::DrawnLooks::updated()) Apply();
}

void FloorDepth::LateUpdate() {
    if (Platform::DrawnLooks::updated()) Apply();
    else SetLateUpdates(false);
}

void FloorDepth::Apply() {
    const Platform::Transform* given = floor.Get();
    const Platform::Transform& feet = given ? *given : transform();
    Platform::Vector3 at = transform().position();
    // With the feet at y 2.5 and an offset of -0.1, z becomes 2.4.
    const float z = feet.position().y + offset;
    // A figure standing still keeps its depth: nothing below it moves.
    if (at.z == z) return;
    at.z = z;
    transform().SetPosition(at);
}

}  // namespace World::Hotel::Characters
