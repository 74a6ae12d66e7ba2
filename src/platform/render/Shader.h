#pragma once
// The shaders the game draws with, by name, and the properties each one reads. The
// window draws each kind in its own way; headless they are names and property lists.
//
//   "Sprites/Default"      the sprite as it is (tinted by its colour)
//   "Hotel/RadialTimer"    a ring filled clockwise from the top to _Progress (0..1),
//                          anticlockwise when _Anticlockwise is 1: _BackColor for the
//                          whole ring, _FrontColor for the filled part
//   "Hotel/BlendTimer"     the sprite cross-faded to _MainTex2 by _Blend, with the
//                          _FrontTex picture filled to _Progress in _FrontColor, mirrored
//                          when _FlipXAxis is 1
//   "Hotel/HalftoneFade"   the sprite dissolved into a dot screen by _HalftoneFade (0..1)
//   "TutorialKit/DrawEllipse"  the quad in _BaseColor with two see-through ellipses
//                          (_PosAndSize1, _PosAndSize2: lower-left x, y, width, height in
//                          the quad's units of _CanvasSize) in _TransparentColor, soft at
//                          their edge when _SoftBorder is 1, ringed by a _BorderWidth line
//                          of _BorderColor when the keyword DRAW_BORDER is on

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ShaderKind { sprite, radialTimer, blendTimer, halftoneFade, ellipseShade };

struct Shader {
    std::string name;
    ShaderKind kind = ShaderKind::sprite;
    std::vector<std::string> properties;

    bool HasProperty(std::string_view property) const;
    // The shader of the name, or null.
    static const Shader* Find(std::string_view name);
    static const Shader& Default();
};

}  // namespace Platform
