/*
 * Emits a single quad over the component's own rectangle, tinted with its colour and drawn with
 * the material it owns.
 */
#include "tutorial/highlights/ShadingImage.h"

#include "platform/render/DrawItem.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"

namespace View::Components::TutorialKit {
namespace {

const Platform::Texture* White() {
    // Built on the first call and then shared by every image; plain white leaves the tint
    // unchanged.
    static const Platform::Texture* white = [] {
        static Platform::Texture texture(4, 4);
        texture.name = "white";
        for (auto& p : texture.GetRawTextureData()) p = {255, 255, 255, 255};
        texture.Apply();
        return &texture;
    }();
    return white;
}

}  // namespace

void ShadingImage::BuildQuads(std::vector<Platform::DrawItem>& out) const {
    const Platform::Rect area = rectTransform().rect();
    Platform::DrawItem item;
    item.texture = White();
    item.color = color;
    // Null until SetMaterial is called. The image keeps ownership, so replacing the material
    // invalidates the pointer in items built earlier.
    item.material = ownMaterial.get();
    item.corners = {Platform::Vector2{area.xMin(), area.yMin()}, {area.xMax(), area.yMin()},
                    {area.xMax(), area.yMax()}, {area.xMin(), area.yMax()}};
    out.push_back(std::move(item));
}

}  // namespace View::Components::TutorialKit
