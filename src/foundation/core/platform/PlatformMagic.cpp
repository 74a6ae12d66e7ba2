/*
 * Enables the UI clip-rectangle keyword globally, through one call to the render layer.
 */
#include "foundation/core/platform/PlatformMagic.h"

#include "platform/render/ShaderKeywords.h"

namespace Core::Utils::Platform {

void PlatformMagic::Init() { ::Platform::Render::EnableGlobalShaderKeyword(::Platform::Render::uiClipRectKeyword); }

}  // namespace Core::Utils::Platform
