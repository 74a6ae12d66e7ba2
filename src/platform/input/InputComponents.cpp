/*
 * Ties the collider's scene-file names to its members; changing a string here stops existing scene
 * files from matching it.
 */
#include "platform/input/InputComponents.h"

#include "platform/input/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace Platform {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset)
        .Field("sortingLayer", &BoxCollider2D::sortingLayer)
        .Field("sortingOrder", &BoxCollider2D::sortingOrder);
}

}  // namespace Platform
