#pragma once
// An atlas page's pixels as the software renderer holds them in its texture of the page,
// so that the unscaled copy of one of its pictures is cut from memory (on the stretching
// worker, or at once) instead of drawn on a render target and read back, with no second
// copy of the page kept for it.

#include <SDL.h>

#include <memory>

#include "platform/window/BlendImage.h"

namespace Platform {

class PagePixels {
public:
    // The texture of the decoded page (left to the caller) whose pixels a cut reads: a
    // streaming texture of the page's own format, for 32-bit pages with alpha (ARGB or
    // ABGR) made by the software renderer; null for other pages and renderers, whose
    // textures the caller makes as it would.
    static SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* decoded);
    // Whether the renderer is the software one and keeps a texture of this 32-bit format
    // with alpha in place, so that OfTexture of a streaming one reads its pixels.
    static bool ReadableFormat(SDL_Renderer* renderer, Uint32 format);
    // The pixels of such a texture of the software renderer, which keeps them in its own
    // memory for as long as the texture stays (they must not outlive it); null for a
    // texture of another access or format.
    static std::shared_ptr<const PagePixels> OfTexture(SDL_Texture* texture);

    // The 0xAARRGGBB pixels of the page's rectangle; empty for one not inside the page.
    BlendImage Cut(const SDL_Rect& area) const;

private:
    PagePixels(const void* pixels, int width, int height, int pitch, bool swapped)
        : pixels(pixels), width(width), height(height), pitch(pitch), swapped(swapped) {}
    const void* pixels;
    int width, height, pitch;
    bool swapped;  // ABGR: red and blue change places
};

}  // namespace Platform
