#pragma once
// Scene-file name of the collider: "BoxCollider2D" (size, offset, sortingLayer,
// sortingOrder).

namespace Platform {

class ComponentRegistry;

void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace Platform
