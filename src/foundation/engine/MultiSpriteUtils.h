#pragma once
// A picture made of several scene sprites, measured and rebuilt as interface images
// (a reward's picture shown in a tooltip).

#include <optional>

#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Core::Utils::Engine {

class MultiSpriteUtils {
public:
    // The box holding the sprites of the object and of its active children; an empty
    // box at the origin when there are none.
    static Platform::Bounds CalcBounds(const Platform::GameObject& go);
    // The world position of the source's child named "Center"; without one the centre
    // of the box given, or of CalcBounds of the source's object.
    static Platform::Vector3 GetCenter(const Platform::Transform& source,
                                       std::optional<Platform::Bounds> bounds = std::nullopt);
    // One image under the target for each sprite of the source (and its active
    // children), the farthest first so it lies behind, placed at the sprite's world
    // position in pixels (100 to the scene unit), relative to the source's centre when
    // `center` is set. With includeInactive the sprites of a hidden source count too
    // (an item's picture kept hidden in the hotel's set).
    static void MakeImagesFromSprites(const Platform::GameObject& sourceGo, Platform::GameObject& targetGo, bool center,
                                      bool includeInactive = false);
};

}  // namespace Core::Utils::Engine
