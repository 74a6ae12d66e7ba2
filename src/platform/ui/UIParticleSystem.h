#pragma once
// Particles in the interface: draws the particles of the ParticleSystem on its own
// object as interface graphics, so they take the canvas's sorting, draw in hierarchy
// order among the other graphics and take the canvas groups' alpha, the masks and the
// greyscale above. One square per particle, centred on it, in the rectangle's local
// units (canvas units under a screen-space canvas), with one sprite of the sheet,
// tinted by the particle's colour times `color`. It does not catch the pointer unless
// told to.
//
// Its emission can be paused on its own (the level's pause, a lost focus): the system
// then neither emits nor moves its particles until ResumeEmission, which goes on
// where it stopped and never starts a system that was not playing.

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace Platform {

class Material;
class ParticleSystem;

class UIParticleSystem final : public Graphic {
public:
    std::string sprite;
    const Material* material = nullptr;

    UIParticleSystem() { raycastTarget = false; }

    // The system it draws: the ParticleSystem on its object, or null.
    ParticleSystem* particleSystem() const;

    void PauseEmission();
    void ResumeEmission();
    bool isEmissionPaused() const { return emissionPaused; }

protected:
    void BuildQuads(std::vector<DrawItem>& out) const override;

private:
    bool emissionPaused = false;
};

}  // namespace Platform
