#pragma once
// Composes a texture from rectangles of other textures (the wardrobe's dressed
// character pages): by copies on the graphics device where it offers them, else on
// the raw pixels (RGBA, 8 bits a channel, rows from the bottom). Clearing uses the
// shared empty tile on the device, zero pixels otherwise. Apply uploads the result.

#include <optional>

#include "platform/render/Texture.h"

namespace Core::Utils::Engine {

class TextureEditor {
public:
    // Without device copies the texture must be RGBA32, else InvalidOperationError
    // "Unsupported texture format {0} for non-copyTexture mode".
    explicit TextureEditor(Platform::Texture& texture);

    // Whether editors copy on the device; decided at first use from the device.
    static bool useCopyTexture();
    // Decides again at next use (tests switch the device's support).
    static void ForgetDeviceChoice();

    // Copies the rectangle (srcX, srcY, srcWidth, srcHeight) of src to (dstX, dstY).
    // What falls outside either texture is left out.
    void CopyTexture(const Platform::Texture& src, int srcX, int srcY, int srcWidth, int srcHeight, int dstX, int dstY);
    void CopyTexture(const Platform::Texture& src);
    // Clears the rectangle (clipped to the texture) to transparent black.
    void FillEmpty(int startX, int startY, int width, int height);
    void FillEmpty();
    Platform::Texture& Apply();

    int texWidth() const { return width; }
    int texHeight() const { return height; }

private:
    void FillEmptyCopyTexture(int startX, int startY, int width, int height);
    void FillEmptyRawData(int startX, int startY, int width, int height);

    Platform::Texture& texture;
    int width, height;
    bool copyOnDevice;
};

}  // namespace Core::Utils::Engine
