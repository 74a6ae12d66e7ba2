/*
 * Looks up a material's values by name and gives out its change stamps. Each getter searches the
 * map of its own type, so a float and a colour of the same name stay apart, and a missing name
 * gives the caller's fallback or null.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace Platform {

// One atomic counter serves all materials, so no two calls get the same number. A copied material
// shares its source's stamp until either changes.
std::uint64_t Material::NextStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Material Material::FromShaderName(std::string_view shaderName) {
    if (const Shader* shader = Shader::Find(shaderName)) return Material(*shader);
    throw ShaderNotFoundError("no shader named \"" + std::string(shaderName) + "\"");
}

float Material::GetFloat(std::string_view property, float otherwise) const {
    auto found = floats.find(property);
    return found == floats.end() ? otherwise : found->second;
}

std::array<float, 4> Material::GetVector(std::string_view property, std::array<float, 4> otherwise) const {
    auto found = vectors.find(property);
    return found == vectors.end() ? otherwise : found->second;
}

Color Material::GetColor(std::string_view property, Color otherwise) const {
    auto found = colors.find(property);
    return found == colors.end() ? otherwise : found->second;
}

// Null both for a property never set and for one set to null.
const Sprite* Material::GetSprite(std::string_view property) const {
    auto found = sprites.find(property);
    return found == sprites.end() ? nullptr : found->second;
}

const Texture* Material::GetTexture(std::string_view property) const {
    auto found = textures.find(property);
    return found == textures.end() ? nullptr : found->second;
}

}  // namespace Platform
