/*
 * Creates the blank tile, names and uploads it, and registers it in the singleton store with a
 * cleanup that frees the texture even while others still hold the object.
 */
#include "foundation/engine/EmptyTexture.h"

#include "foundation/core/Singletons.h"

namespace Core::Utils::Engine {

EmptyTexture::EmptyTexture() : tile(std::make_unique<Platform::Texture>(size, size)) {
    tile->name = "EmptyTexture";
    tile->Apply();
}

std::shared_ptr<EmptyTexture> EmptyTexture::instance() {
    return Singletons::GetOrCreate<EmptyTexture>([] { return std::make_shared<EmptyTexture>(); },
                                                 [](const std::shared_ptr<EmptyTexture>& empty) { empty->Destroy(); });
}

}  // namespace Core::Utils::Engine
