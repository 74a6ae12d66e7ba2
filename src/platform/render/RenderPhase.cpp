#include "platform/render/RenderPhase.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"

namespace Platform {
namespace {

RenderBackend* currentBackend = nullptr;
int hookId = -1;

}  // namespace

void RenderPhase::Collect(std::vector<DrawItem>& out) {
    out.clear();
    for (Renderer* renderer : SceneManager::FindObjectsOfType<Renderer>())
        if (renderer->isActiveAndEnabled()) renderer->CollectDraws(out);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a, b); });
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
    if (hookId < 0) hookId = FrameLoop::AddHook(FramePhase::render, [] { DrawNow(); });
}

RenderBackend* RenderPhase::backend() { return currentBackend; }

void RenderPhase::DrawNow() {
    if (!currentBackend) return;
    static std::vector<DrawItem> items;
    Collect(items);
    currentBackend->DrawFrame(items, MainView());
}

}  // namespace Platform
