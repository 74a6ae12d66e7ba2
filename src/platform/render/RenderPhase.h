#pragma once
// The render phase of a frame: every enabled renderer of an active object in the
// loaded scenes gives its quads, in scene order; they are sorted by sorting layer,
// order in layer and depth (a stable sort, so ties keep scene order) and handed with
// the main camera's view to the backend. Without a backend the phase draws nothing.

#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/render/RenderBackend.h"

namespace Platform {

class RenderPhase {
public:
    // The sorted quads of the scenes as they are now.
    static void Collect(std::vector<DrawItem>& out);
    static std::vector<DrawItem> Collect();
    // What the main camera shows (a 16 x 9 view at the origin without a camera).
    static RenderView MainView();

    // The backend every frame's render phase draws with from now on (null: none).
    // The caller keeps it alive while it is set.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();
    // Collects and draws one frame now (the render phase does this every frame).
    static void DrawNow();
};

}  // namespace Platform
