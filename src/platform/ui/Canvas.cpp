/*
 * Keeps the list of enabled canvases and brings them up to date in the lateUpdate phase or on
 * demand. ForceUpdateCanvases sets scale factors, places screen-space roots, applies safe areas
 * and then rebuilds pending layouts. The sorting and root queries climb from canvas to canvas
 * through ParentCanvas.
 */
#include "platform/ui/Canvas.h"

#include "platform/camera/Screen.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/SafeArea.h"

namespace Platform {
namespace {

bool updateEachFrame = true;

// Brings the canvases up to date once a frame, after the components' LateUpdate.
class CanvasUpdates final : public FrameSystem {
public:
    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::lateUpdate) return;
        if (updateEachFrame) Canvas::ForceUpdateCanvases();
        else LayoutRebuilder::ForgetGone();
    }
};

void RegisterUpdates() {
    static CanvasUpdates system;
    // The static initializer adds the system once, however often canvases are enabled.
    static const bool registered = (FrameLoop::AddSystem(system, 20), true);
    (void)registered;
}

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> enabled;
    return enabled;
}

Canvas* ParentCanvas(const Canvas& canvas) {
    // Starts at the parent object, so a canvas does not find itself and the climbing loops end at
    // the root.
    Transform* parent = canvas.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = ParentCanvas(*c)) c = up;
    return *c;
}

int Canvas::renderLayer() const {
    const Canvas* root = this;
    while (const Canvas* up = ParentCanvas(*root)) root = up;
    // The layer comes from the root alone: a nested canvas that overrides sorting changes its
    // order, not its layer.
    return root->renderMode == CanvasRenderMode::screenSpace ? screenSpaceLayer : root->sortingLayer;
}

int Canvas::renderOrder() const {
    const Canvas* c = this;
    // Stops at the nearest canvas that overrides sorting, else at the root, whose order counts
    // even without the override. A plain canvas inside one overriding with 20 gets 20.
    while (!c->overrideSorting) {
        const Canvas* up = ParentCanvas(*c);
        if (!up) break;
        c = up;
    }
    return c->sortingOrder;
}

void Canvas::OnEnable() {
    RegisterUpdates();
    Enabled().push_back(this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::vector<Canvas*> Canvas::All() { return Enabled(); }

Vector2 Canvas::ScreenToWorld(Vector2 screen) {
    Rect world = RenderPhase::MainView().world;
    return {world.x + screen.x / float(Screen::width()) * world.width,
            world.y + screen.y / float(Screen::height()) * world.height};
}

void Canvas::PlaceOnScreen() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    const Rect world = RenderPhase::MainView().world;
    const float w = float(Screen::width()), h = float(Screen::height());
    // A factor of zero or less counts as 1, since the size is divided by it.
    const float factor = scaleFactor > 0 ? scaleFactor : 1;
    const float unitsPerPixel = world.width / w;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w / factor, h / factor});
    // On a 1280 pixel wide screen with factor 2 and a view 12.8 units wide, the rectangle is 640
    // wide and the scale 0.01 * 2 = 0.02, which covers 12.8 units again.
    const float scale = unitsPerPixel * factor;
    // The vertical scale comes from the heights, so the view is covered even if its aspect differs
    // from the screen's.
    rect->SetLocalScale({scale, world.height / h * factor, scale});
    rect->SetLocalRotationZ(0);
    rect->SetLocalPosition({world.center().x, world.center().y, 0});
}

void Canvas::SetUpdateEachFrame(bool on) {
    RegisterUpdates();
    updateEachFrame = on;
}

void Canvas::ForceUpdateCanvases() {
    RegisterUpdates();
    // All() returns a copy, so a canvas enabled or disabled meanwhile does not disturb the loop.
    auto canvases = All();
    for (Canvas* c : canvases) {
        // Nested canvases are neither scaled nor placed here.
        if (!c->isRootCanvas()) continue;
        // Runs before PlaceOnScreen, which divides the screen size by the factor set here.
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Apply();
        if (c->renderMode == CanvasRenderMode::screenSpace) c->PlaceOnScreen();
    }
    for (SafeArea* area : SafeArea::All()) area->Apply();
    LayoutRebuilder::RebuildPending();
}

}  // namespace Platform
