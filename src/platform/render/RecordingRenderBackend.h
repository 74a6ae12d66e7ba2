#pragma once
// Keeps each frame's draw list and hands the frame on to another backend (a window),
// when there is one: what tools save as text while they draw. The kept list holds its
// own copies of the frame's materials, so it can still be read after the objects that
// drew it are gone (a timer destroyed at the end of the frame it was drawn in).

#include <deque>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"

namespace Platform {

class RecordingRenderBackend : public RenderBackend {
public:
    explicit RecordingRenderBackend(RenderBackend* next = nullptr) : next(next) {}
    void DrawFrame(const std::vector<DrawItem>& items, const RenderView& view) override {
        last = items;
        materials.clear();
        for (DrawItem& item : last) {
            if (!item.material) continue;
            materials.push_back(*item.material);
            item.material = &materials.back();
        }
        if (next) next->DrawFrame(items, view);
    }
    std::vector<DrawItem> last;

private:
    RenderBackend* next;
    std::deque<Material> materials;  // a deque: adding keeps the earlier ones in place
};

}  // namespace Platform
