#pragma once
// Keywords switched on for every shader at once (a renderer reads them when it
// chooses a shader variant).

#include <string_view>

namespace Platform::Render {

// The keyword of the UI shaders' clipping to a rectangle.
inline constexpr std::string_view uiClipRectKeyword = "UI_CLIP_RECT";

void EnableGlobalShaderKeyword(std::string_view keyword);
void DisableGlobalShaderKeyword(std::string_view keyword);
bool IsGlobalShaderKeywordEnabled(std::string_view keyword);

}  // namespace Platform::Render
