/*
 * Reads the particles of the ParticleSystem beside it and appends one DrawItem for each, leaving
 * the simulation unchanged.
 */
#include "platform/particles/ParticleSystemRenderer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"

namespace Platform {

void ParticleSystemRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    const Transform& t = transform();
    const DrawPath path(ScenePath(*this));
    // All quads share the object's depth, so with a stable sort they keep the order of the
    // particle list.
    float z = t.position().z;
    for (const Particle& p : system->Particles()) {
        DrawItem item;
        item.sprite = sprite;
        float h = p.size / 2;
        const Vector2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        for (size_t k = 0; k < 4; ++k) {
            // Corners are offset in local space before the transform, so the object's rotation and
            // scale shape the quad as well as its place.
            Vector3 world = t.TransformPoint(Vector3{p.position.x + corners[k].x, p.position.y + corners[k].y, 0});
            item.corners[k] = {world.x, world.y};
        }
        item.color = p.color;
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.z = z;
        item.material = material;
        item.path = path;
        out.push_back(std::move(item));
    }
}

}  // namespace Platform
