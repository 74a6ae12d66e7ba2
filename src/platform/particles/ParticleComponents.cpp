/*
 * Binds the scene-file names of two component types to their C++ members. Each Add call names a
 * type and its Field chain pairs a name with a member pointer. Shape is the one field given its
 * own reader, ReadShape, which turns text into the enum and throws on a name it does not know.
 */
#include "platform/particles/ParticleComponents.h"

#include <stdexcept>

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace Platform {

namespace {
// Matching is exact and case-sensitive, so "circle" is read and "Circle" throws.
// ParticleShape::sprite has no name here: it takes its points from shapeMask, which is not a
// registered field either.
ParticleShape ReadShape(const SceneFileValue& v, SceneFileBindContext&) {
    const std::string& name = v.AsText();
    if (name == "point") return ParticleShape::point;
    if (name == "circle") return ParticleShape::circle;
    if (name == "box") return ParticleShape::box;
    throw std::invalid_argument("unknown particle shape \"" + name + "\" (point, circle, box)");
}
}  // namespace

void RegisterParticleComponents(ComponentRegistry& registry) {
    // randomSeed and shapeMask have no name here, so these registrations leave them at their
    // defaults until code sets them.
    registry.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shape", &ParticleSystem::shape, ReadShape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeBox", &ParticleSystem::shapeBox)
        .Field("shapeScale", &ParticleSystem::shapeScale);
    registry.Add<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Field("sprite", &ParticleSystemRenderer::sprite)
        .Field("sortingLayer", &ParticleSystemRenderer::sortingLayer)
        .Field("sortingOrder", &ParticleSystemRenderer::sortingOrder);
}

}  // namespace Platform
