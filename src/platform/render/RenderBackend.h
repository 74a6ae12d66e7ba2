#pragma once
// Where the render phase hands a frame: the sorted quads and the part of the world
// the camera shows. The window draws them; the headless backend keeps them.

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/DrawItem.h"

namespace Platform {

struct RenderView {
    // The world rectangle shown on the whole screen.
    Rect world{0, 0, 16, 9};
    Color background = Color::black();
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) = 0;
};

// Keeps the last frame's list (and counts frames) for tests and tools.
class HeadlessRenderBackend : public RenderBackend {
public:
    void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) override {
        lastFrame = items;
        lastView = view;
        ++frames;
    }

    std::vector<DrawItem> lastFrame;
    RenderView lastView;
    std::uint64_t frames = 0;
};

}  // namespace Platform
