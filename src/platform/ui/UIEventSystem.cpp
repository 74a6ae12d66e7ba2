/*
 * Routes each pointer gesture by a choice made once, at the press: the top graphic there fixes the
 * handlers, or a miss hands the gesture to PointerInput. A record per pressed pointer holds that
 * choice, so later moves and the release follow it wherever the pointer has gone; a move without a
 * record only drives the mouse's hover highlight. The records, the gate, the drag threshold and
 * the hovered control live in one shared state. Handlers may call back into this class, so the
 * code works on copies of a record while it calls them.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>

#include "platform/input/PointerHandlerLookup.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerInput.h"
#include "platform/render/DrawItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Platform {
namespace {

struct Pointer {
    int id = 0;
    bool toWorld = false;  // the press hit no graphic: the world's input has it
    // Pressed while the gate was shut. The record is kept without targets, so the rest of the
    // gesture is swallowed even if the gate opens meanwhile.
    bool gated = false;
    bool dragging = false;
    // lastPosition advances only when a drag step is taken, not at each move.
    Vector2 pressPosition, lastPosition;
    Ref<GameObject> hit;
    Ref<Component> downTarget, upTarget, dragTarget, clickTarget;
};

struct State {
    std::vector<Pointer> pointers;
    std::function<bool()> gate;
    float dragThreshold = 10;
    Ref<Selectable> hovered;
};

State& S() {
    static State state;
    // Registered once, at the first use of the state.
    static int resetHook = FrameLoop::AddResetHook([] { UIEventSystem::Reset(); });
    (void)resetHook;
    return state;
}

bool GateOpen() { return !S().gate || S().gate(); }

// The result is good only until the list changes: a push or an erase may move the records.
Pointer* Find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

using Detail::HandlerOf;
using Detail::Live;

PointerEventData EventOf(const Pointer& p, Vector2 screen) {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = screen;
    e.pressPosition = p.pressPosition;
    e.delta = screen - p.lastPosition;
    e.worldPosition = Canvas::ScreenToWorld(screen);
    e.dragging = p.dragging;
    e.pointerPress = p.hit.Get();
    return e;
}

GameObject* TopHit(Vector2 screen) {
    auto hits = UIEventSystem::RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

void Hover(Vector2 screen) {
    GameObject* top = TopHit(screen);
    Selectable* now = top ? top->GetComponentInParent<Selectable>() : nullptr;
    Selectable* before = S().hovered.Get();
    if (now == before) return;
    if (before) before->SetHighlighted(false);
    if (now) now->SetHighlighted(true);
    S().hovered = now;
}

}  // namespace

std::vector<Graphic*> UIEventSystem::RaycastAll(Vector2 screen) {
    const Vector2 world = Canvas::ScreenToWorld(screen);
    auto all = SceneManager::FindObjectsOfType<Graphic>();
    struct Hit {
        Graphic* graphic;
        DrawOrder order;
        std::size_t index;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Graphic* g = all[i];
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        // Its rectangle first: most graphics are nowhere near the point, and the walks up
        // their parents for the canvas, the groups and the masks are what a tap costs.
        if (!g->transform().isRect() || !static_cast<const RectTransform&>(g->transform()).ContainsWorldPoint(world))
            continue;
        const Canvas* canvas = g->canvas();
        if (!canvas) continue;
        if (!CanvasGroup::EffectOn(g->gameObject()).blocksRaycasts) continue;
        if (!g->HitsWorldPoint(world)) continue;
        hits.push_back({g, DrawOrder{canvas->renderLayer(), canvas->renderOrder(), 0}, i});
    }
    // Top first, hence the swapped arguments. The last part of the order is 0 for every hit, so
    // graphics of equal canvas layer and order are told apart by index: of indices 2 and 5, 5
    // comes first.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (DrawsBefore(b.order, a.order)) return true;
        if (DrawsBefore(a.order, b.order)) return false;
        return a.index > b.index;  // drawn later, so on top
    });
    std::vector<Graphic*> out;
    for (auto& h : hits) out.push_back(h.graphic);
    return out;
}

void UIEventSystem::PointerDown(int pointerId, Vector2 screen) {
    // Ends the old gesture at the new position, with its click if it earns one, and so keeps the
    // list to one record per id.
    if (Find(pointerId)) PointerUp(pointerId, screen);  // a lost release
    Pointer p;
    p.id = pointerId;
    p.pressPosition = p.lastPosition = screen;
    GameObject* hit = TopHit(screen);
    if (!hit) {
        p.toWorld = true;
        S().pointers.push_back(p);
        PointerInput::PointerDown(pointerId, screen);
        return;
    }
    p.gated = !GateOpen();
    if (!p.gated) {
        p.hit = hit;
        p.downTarget = HandlerOf<PointerDownHandler>(hit);
        p.upTarget = HandlerOf<PointerUpHandler>(hit);
        p.dragTarget = HandlerOf<DragHandler>(hit);
        p.clickTarget = HandlerOf<PointerClickHandler>(hit);
    }
    // Stored before the handlers run, so that a release or a Reset made from one of them finds the
    // record; after this only the local p is used.
    S().pointers.push_back(p);
    if (auto* down = Live<PointerDownHandler>(p.downTarget)) down->OnPointerDown(EventOf(p, screen));
    // A drag that starts on a control inside a scroll view also presses the view.
    if (auto* drag = Live<PointerDownHandler>(p.dragTarget); drag && p.dragTarget.Get() != p.downTarget.Get())
        drag->OnPointerDown(EventOf(p, screen));
}

void UIEventSystem::PointerMove(int pointerId, Vector2 screen) {
    Pointer* p = Find(pointerId);
    if (!p) {
        if (pointerId == PointerInput::mouseId) Hover(screen);
        return;
    }
    if (p->toWorld) {
        PointerInput::PointerMove(pointerId, screen);
        return;
    }
    // Below the threshold lastPosition stays at the press, so the first drag event makes up the
    // whole distance: pressed at x 100 with a threshold of 10, a move to 104 sends nothing and one
    // to 112 sends a delta of 12. Once set, dragging stays set even if the pointer comes back.
    if (!p->dragging && Vector2::Distance(screen, p->pressPosition) >= S().dragThreshold) p->dragging = true;
    if (p->dragging && screen != p->lastPosition) {
        // The copy still has the old lastPosition, from which EventOf takes the delta, and it
        // outlives whatever the handler does to the list.
        Pointer copy = *p;
        p->lastPosition = screen;
        if (auto* drag = Live<DragHandler>(copy.dragTarget)) drag->OnDrag(EventOf(copy, screen));
    }
}

void UIEventSystem::PointerUp(int pointerId, Vector2 screen) {
    auto& list = S().pointers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Pointer& p) { return p.id == pointerId; });
    if (it == list.end()) return;
    // Taken out before any call, so a handler that presses the same id again starts a fresh
    // record.
    Pointer p = *it;
    list.erase(it);
    if (p.toWorld) {
        PointerInput::PointerUp(pointerId, screen);
        return;
    }
    if (p.gated) return;
    PointerEventData event = EventOf(p, screen);
    if (auto* up = Live<PointerUpHandler>(p.upTarget)) up->OnPointerUp(event);
    if (auto* drag = Live<PointerUpHandler>(p.dragTarget); drag && p.dragTarget.Get() != p.upTarget.Get())
        drag->OnPointerUp(event);
    auto* click = Live<PointerClickHandler>(p.clickTarget);
    // The gate is asked again, as it may have shut since the press; the up events above are sent
    // regardless.
    if (!click || p.dragging || !GateOpen()) return;
    GameObject* over = TopHit(screen);
    // Compares handlers, not graphics: a press on a button's label and a release on its background
    // still click if both lead up to the same component.
    if (over && HandlerOf<PointerClickHandler>(over) == p.clickTarget.Get()) click->OnPointerClick(event);
}

void UIEventSystem::Scroll(Vector2 screen, Vector2 delta) {
    GameObject* hit = TopHit(screen);
    if (!hit) {
        PointerInput::Scroll(screen, delta);
        return;
    }
    // From here the interface uses up the wheel: with the gate shut or no handler found, the world
    // does not get it.
    if (!GateOpen()) return;
    auto* handler = dynamic_cast<ScrollHandler*>(HandlerOf<ScrollHandler>(hit));
    if (!handler) return;
    PointerEventData e;
    e.pointerId = PointerInput::mouseId;
    e.position = e.pressPosition = screen;
    e.scrollDelta = delta;
    e.worldPosition = Canvas::ScreenToWorld(screen);
    handler->OnScroll(e);
}

void UIEventSystem::SetGate(std::function<bool()> gate) { S().gate = std::move(gate); }
void UIEventSystem::SetDragThreshold(float pixels) { S().dragThreshold = pixels; }

void UIEventSystem::Reset() {
    S().pointers.clear();
    S().hovered = nullptr;
}

}  // namespace Platform
