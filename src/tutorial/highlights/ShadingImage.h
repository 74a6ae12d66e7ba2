#pragma once
// A rectangle of the interface drawn with a material of its own: the highlights'
// shade, whose shader darkens the rectangle and leaves the cut-outs see-through.

#include <memory>

#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

namespace View::Components::TutorialKit {

class ShadingImage : public Platform::Graphic {
public:
    // None until a material is given; then the quad is drawn with it.
    Platform::Material* material() const { return ownMaterial.get(); }
    void SetMaterial(std::unique_ptr<Platform::Material> material) { ownMaterial = std::move(material); }

protected:
    void BuildQuads(std::vector<Platform::DrawItem>& out) const override;

private:
    std::unique_ptr<Platform::Material> ownMaterial;
};

}  // namespace View::Components::TutorialKit
