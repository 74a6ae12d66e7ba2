#pragma once
// Scene-file names of the particle components: "ParticleSystem" (its main, emission
// and shape settings by field name; "shape" is "point", "circle" or "box") and
// "ParticleSystemRenderer" (sprite, sortingLayer, sortingOrder).

namespace Platform {

class ComponentRegistry;

void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace Platform
