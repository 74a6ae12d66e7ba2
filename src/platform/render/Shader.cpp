/*
 * Holds the fixed table of shaders and answers searches in it by exact name. The table is built at
 * first use and never changed after, so the pointers and references handed out, which materials
 * keep, stay valid.
 */
#include "platform/render/Shader.h"

#include <algorithm>

namespace Platform {
namespace {

const std::vector<Shader>& Shaders() {
    // Default takes the first entry, so the plain sprite shader has to stay at the front.
    // DRAW_BORDER is listed among the properties although it is switched as a keyword, so
    // HasProperty answers true for it.
    static const std::vector<Shader> shaders{
        {"Sprites/Default", ShaderKind::sprite, {"_MainTex", "_Color"}},
        {"Hotel/RadialTimer",
         ShaderKind::radialTimer,
         {"_MainTex", "_Progress", "_BackColor", "_FrontColor", "_Anticlockwise"}},
        {"Hotel/BlendTimer",
         ShaderKind::blendTimer,
         {"_MainTex", "_MainTex2", "_FrontTex", "_Progress", "_Blend", "_FrontColor", "_FlipXAxis"}},
        {"Hotel/HalftoneFade", ShaderKind::halftoneFade, {"_MainTex", "_HalftoneFade"}},
        {"TutorialKit/DrawEllipse",
         ShaderKind::ellipseShade,
         {"_PosAndSize1", "_PosAndSize2", "_CanvasSize", "_SoftBorder", "_BorderWidth", "_BorderColor", "_BaseColor",
          "_TransparentColor", "DRAW_BORDER"}},
    };
    return shaders;
}

}  // namespace

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties.begin(), properties.end(), property) != properties.end();
}

const Shader* Shader::Find(std::string_view name) {
    for (auto& shader : Shaders())
        if (shader.name == name) return &shader;
    return nullptr;
}

const Shader& Shader::Default() { return Shaders().front(); }

}  // namespace Platform
