/*
 * Turns the particles of the neighbouring ParticleSystem into quads whenever BuildQuads is called,
 * and pauses that system under a flag of its own.
 */
#include "platform/ui/UIParticleSystem.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Platform {

ParticleSystem* UIParticleSystem::particleSystem() const { return GetComponent<ParticleSystem>(); }

void UIParticleSystem::PauseEmission() {
    // Set even when there is no system to pause.
    emissionPaused = true;
    if (ParticleSystem* system = particleSystem()) system->Pause(false);
}

void UIParticleSystem::ResumeEmission() {
    // A system paused by someone else is left alone.
    if (!emissionPaused) return;
    emissionPaused = false;
    ParticleSystem* system = particleSystem();
    if (system && system->isPaused()) system->Play(false);
}

void UIParticleSystem::BuildQuads(std::vector<DrawItem>& out) const {
    const ParticleSystem* system = particleSystem();
    if (!system) return;
    for (const Particle& p : system->Particles()) {
        // Half the side: size 4 at (10, 5) spans x 8 to 12 and y 3 to 7, corners running round
        // from the minimum one.
        const float h = p.size / 2;
        DrawItem& item = out.emplace_back();
        item.sprite = sprite;
        item.corners = {Vector2{p.position.x - h, p.position.y - h}, {p.position.x + h, p.position.y - h},
                        {p.position.x + h, p.position.y + h}, {p.position.x - h, p.position.y + h}};
        item.color = {p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        item.material = material;
    }
}

}  // namespace Platform
