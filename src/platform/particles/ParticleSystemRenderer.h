#pragma once
// Draws the particles of the ParticleSystem on the same object: one square quad per
// particle, its size and colour, centred on its place, with one sprite of the sheet.

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

class Material;

class ParticleSystemRenderer : public Renderer {
public:
    std::string sprite;
    const Material* material = nullptr;

    void CollectDraws(std::vector<DrawItem>& out) const override;
};

}  // namespace Platform
