#pragma once
// The shared transparent tile that texture editors clear with: 128 x 128 pixels of
// transparent black, uploaded once. One per run, made at first use and destroyed when
// the singleton store is reset.

#include <memory>

#include "platform/render/Texture.h"

namespace Core::Utils::Engine {

class EmptyTexture {
public:
    static constexpr int size = 128;

    static std::shared_ptr<EmptyTexture> instance();

    // Null once destroyed.
    const Platform::Texture* texture() const { return tile.get(); }
    void Destroy() { tile.reset(); }

    EmptyTexture();

private:
    std::unique_ptr<Platform::Texture> tile;
};

}  // namespace Core::Utils::Engine
