#pragma once
// Clips that move plain scene objects (a door's leaf, a "working" lamp, a car that
// drives off): keyed local position, rotation, scale and the active flag of the
// object or its descendants, named by path. An animator state with the clip's name as
// its animation plays it through an ObjectClipPlayer.
//
//   {"clips": [{"name": "Open", "duration": 0.5, "curves": [
//      {"path": "Leaf", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
//      {"path": "", "property": "scaleX", "keys": [[0, 1], [0.25, 1.1], [0.5, 1]]},
//      {"path": "Lamp", "property": "active", "keys": [[0, 0], [0.2, 1]]}]}]}
//
// Properties: "x", "y", "z" (local position), "rotation" (degrees about z), "scaleX",
// "scaleY", "active" (a step: on from a key of 1). Numbers are interpolated linearly
// between keys sorted by time. A clip's duration is its last key's time unless given.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// x, y, z: the local position; anchoredX, anchoredY: a rect's position from its
// anchors (a top-anchored banner's height from the top edge).
enum class ObjectClipProperty { x, y, z, rotation, scaleX, scaleY, active, anchoredX, anchoredY };

struct ObjectClipCurve {
    std::string path;  // below the player's object; empty for the object itself
    ObjectClipProperty property = ObjectClipProperty::x;
    std::vector<std::pair<float, float>> keys;  // (time, value)

    float Sample(float time) const;
};

struct ObjectClip {
    std::string name;
    float duration = 0;
    std::vector<ObjectClipCurve> curves;
};

struct ObjectClips {
    std::vector<ObjectClip> clips;

    const ObjectClip* Find(std::string_view name) const;

    // Throws AnimatorControllerError naming the fault.
    static ObjectClips Parse(std::string_view json, std::string_view sourceName = "clips");
    // Loaded by resource path (Platform::Resources), read once and kept; from the
    // build's prepared form (ObjectClipsBinary) when it was made from the same text.
    static std::shared_ptr<const ObjectClips> Load(std::string_view resourcePath);
};

}  // namespace Platform
