/*
 * Gathers the quads of the active renderers, puts them in drawing order and passes them to the
 * current backend. SetBackend hooks DrawNow into the frame loop, and DrawNow runs Collect and
 * MainView for each frame. The buffers kept between calls are shared and unlocked, so drawing
 * belongs to one thread.
 */
#include "platform/render/RenderPhase.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"

namespace Platform {
namespace {

RenderBackend* currentBackend = nullptr;
// Negative until the hook is added.
int hookId = -1;

}  // namespace

void RenderPhase::Collect(std::vector<DrawItem>& out) {
    out.clear();
    for (Renderer* renderer : SceneManager::FindObjectsOfType<Renderer>())
        if (renderer->isActiveAndEnabled()) renderer->CollectDraws(out);
    // Collected in order already (one canvas, one layer): nothing to move.
    if (std::is_sorted(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a, b); }))
        return;
    // Sort the small keys, then move each quad once.
    static std::vector<std::pair<DrawOrder, std::uint32_t>> keys;
    static std::vector<DrawItem> sorted;
    keys.clear();
    // The index remembers where each quad was. Orders 2, 0, 0 sort to the indices 1, 2, 0, and the
    // quads are then moved in that sequence. DrawsBefore must rank keys as it ranks whole quads,
    // or the early return above would disagree with this sort.
    for (std::uint32_t i = 0; i < out.size(); ++i) keys.emplace_back(DrawOrder::Of(out[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    sorted.resize(out.size());
    for (std::size_t i = 0; i < keys.size(); ++i) sorted[i] = std::move(out[keys[i].second]);
    // The caller's old storage stays in sorted for the next call to reuse.
    out.swap(sorted);
}

std::vector<DrawItem> RenderPhase::Collect() {
    std::vector<DrawItem> items;
    Collect(items);
    return items;
}

RenderView RenderPhase::MainView() {
    RenderView view;
    if (Camera* camera = Camera::main()) {
        view.world = camera->ViewRect();
        view.background = camera->backgroundColor;
    }
    return view;
}

void RenderPhase::SetBackend(RenderBackend* backend) {
    currentBackend = backend;
    // Added once and kept, even when the backend is set to null; DrawNow reads the current backend
    // each time, so a change needs no new hook.
    if (hookId < 0) hookId = FrameLoop::AddHook(FramePhase::render, [] { DrawNow(); });
}

RenderBackend* RenderPhase::backend() { return currentBackend; }

void RenderPhase::DrawNow() {
    if (!currentBackend) return;
    static std::vector<DrawItem> items;
    Collect(items);
    // The list is reused for the next frame, so a backend must copy what it wants to keep.
    currentBackend->DrawFrame(items, MainView());
}

}  // namespace Platform
