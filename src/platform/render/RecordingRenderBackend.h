#pragma once
// Keeps each frame's draw list and hands the frame on to another backend (a window),
// when there is one: what tools save as text while they draw.

#include <vector>

#include "platform/render/RenderBackend.h"

namespace Platform {

class RecordingRenderBackend : public RenderBackend {
public:
    explicit RecordingRenderBackend(RenderBackend* next = nullptr) : next(next) {}
    void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) override {
        last = items;
        if (next) next->DrawFrame(items, view);
    }
    std::vector<DrawItem> last;

private:
    RenderBackend* next;
};

}  // namespace Platform
