/*
 * Describes to the component registry which scene file fields the sprite renderer and the camera
 * take. Plain fields are bound by member pointer; the material is a nested record, so it has a
 * check and a binder of its own, both going through ReadMaterial.
 */
#include "platform/render/RenderComponents.h"

#include "platform/camera/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/ComponentRegistry.h"

namespace Platform {
namespace {

// Builds a new material at each call, so renderers with the same record do not share one. An
// unknown shader throws ShaderNotFoundError, itself an invalid_argument like the error for a
// missing one. Property names are not compared with the shader's list.
Material ReadMaterial(const SceneFileValue& value) {
    const SceneFileValue* shader = value.Find("shader");
    if (!shader) throw std::invalid_argument("a material needs its \"shader\"");
    Material material = Material::FromShaderName(shader->AsText());
    if (const SceneFileValue* floats = value.Find("floats"))
        for (auto& [name, v] : floats->AsRecord()) material.SetFloat(name, float(v.AsNumber()));
    if (const SceneFileValue* colors = value.Find("colors"))
        for (auto& [name, v] : colors->AsRecord()) {
            Detail::NoReferences context;
            material.SetColor(name, SceneFileField<Color>::Read(v, context));
        }
    // The material keeps the address of the sheet's sprite, not a copy, so that sprite must
    // outlive its use.
    if (const SceneFileValue* sprites = value.Find("sprites"))
        for (auto& [name, v] : sprites->AsRecord()) material.SetSprite(name, &SpriteSheet::Main().Get(v.AsText()));
    return material;
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
    SceneFieldInfo materialField;
    materialField.name = "material";
    // Reads the whole material and drops it: a bad record shows itself by the exception, before
    // any component is touched.
    materialField.check = [](const SceneFileValue& v) { (void)ReadMaterial(v); };
    registry.Add<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Bind(std::move(materialField), [](Component& c, const SceneFileValue& v, SceneFileBindContext&) {
            dynamic_cast<SpriteRenderer&>(c).SetMaterial(ReadMaterial(v));
        });
    registry.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace Platform
