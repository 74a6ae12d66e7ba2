#pragma once
// An atlas page's decoded pixels, kept beside its texture for the software renderer, so
// that the unscaled copy of one of its pictures is cut from memory (on the stretching
// worker, or at once) instead of drawn on a render target and read back.

#include <SDL.h>

#include <memory>

#include "platform/window/BlendImage.h"

namespace Platform {

class PagePixels {
public:
    // Takes the decoded surface (freed with the last holder) when its pixels are ones the
    // cut copies exactly as the renderer's copy of its texture would (32 bits with alpha,
    // ARGB or ABGR); null otherwise, the surface left to the caller.
    static std::shared_ptr<const PagePixels> Keep(SDL_Surface* decoded);
    ~PagePixels();
    PagePixels(const PagePixels&) = delete;
    PagePixels& operator=(const PagePixels&) = delete;

    // The 0xAARRGGBB pixels of the page's rectangle; empty for one not inside the page.
    BlendImage Cut(const SDL_Rect& area) const;

private:
    explicit PagePixels(SDL_Surface* surface) : surface(surface) {}
    SDL_Surface* surface;
};

}  // namespace Platform
