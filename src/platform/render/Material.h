#pragma once
// A shader with the values of its properties, set by name. Renderers draw with a
// material instance of their own, so one renderer's timer progress does not move
// another's.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/render/Shader.h"

namespace Platform {

class Texture;
struct Sprite;

class ShaderNotFoundError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class Material {
public:
    explicit Material(const Shader& shader) : materialShader(&shader) {}
    // Throws ShaderNotFoundError naming an unknown shader.
    static Material FromShaderName(std::string_view shaderName);

    const Shader& shader() const { return *materialShader; }
    bool HasProperty(std::string_view property) const { return materialShader->HasProperty(property); }

    // Values of properties the shader does not read are kept and ignored.
    void SetFloat(std::string_view property, float value) {
        Put(floats, property, value);
        Changed();
    }
    void SetColor(std::string_view property, Color value) {
        Put(colors, property, value);
        Changed();
    }
    // A picture property: a sprite (its page and rectangle) or a whole texture.
    void SetSprite(std::string_view property, const Sprite* value) {
        Put(sprites, property, value);
        Changed();
    }
    void SetTexture(std::string_view property, const Texture* value) {
        Put(textures, property, value);
        Changed();
    }

    // Four numbers (a position and a size, say).
    void SetVector(std::string_view property, std::array<float, 4> value) {
        Put(vectors, property, value);
        Changed();
    }
    // Keywords switch parts of the shader on, by name.
    void EnableKeyword(std::string_view keyword) {
        keywords.emplace(keyword);
        Changed();
    }
    void DisableKeyword(std::string_view keyword) {
        if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
        Changed();
    }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.find(keyword) != keywords.end(); }

    float GetFloat(std::string_view property, float otherwise = 0) const;
    std::array<float, 4> GetVector(std::string_view property, std::array<float, 4> otherwise = {}) const;
    Color GetColor(std::string_view property, Color otherwise = Color::white()) const;
    const Sprite* GetSprite(std::string_view property) const;
    const Texture* GetTexture(std::string_view property) const;
    const std::map<std::string, const Sprite*, std::less<>>& spriteProperties() const { return sprites; }

    // The texture the renderer's own picture is replaced by (a composited skin page);
    // null keeps the renderer's picture.
    const Texture* mainTexture() const { return GetTexture("_MainTex"); }

    // Different after every change of a value, across all materials (a drawn frame
    // kept while its materials stay as they were tells a change by it).
    std::uint64_t changeStamp() const { return stamp; }
    void SetMainTexture(const Texture* texture) { SetTexture("_MainTex", texture); }

private:
    void Changed() { stamp = NextStamp(); }
    // Sets a property's value; only a property not set before makes its name's string.
    template <class Map, class Value> static void Put(Map& map, std::string_view property, const Value& value) {
        if (auto it = map.find(property); it != map.end()) it->second = value;
        else map.emplace(std::string(property), value);
    }
    static std::uint64_t NextStamp();

    const Shader* materialShader;
    std::uint64_t stamp = NextStamp();
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::array<float, 4>, std::less<>> vectors;
    std::set<std::string, std::less<>> keywords;
    std::map<std::string, const Sprite*, std::less<>> sprites;
    std::map<std::string, const Texture*, std::less<>> textures;
};

}  // namespace Platform
