/*
 * Turns raw pointer positions into press, drag, release, click and scroll calls on scene
 * components. A press picks the topmost collider under it and remembers who gets the later drag
 * and click; moves and the release then work from that record, not from what lies beneath the
 * pointer. The records, the gate and the screen-to-world conversion sit in one shared state
 * without a lock, so calls belong on one thread.
 */
#include "platform/input/PointerInput.h"

#include <algorithm>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerHandlerLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"

namespace Platform {

namespace {

struct Pointer {
    int id = 0;
    Vector2 pressPosition;
    Vector2 lastPosition;  // of the last drag event
    Vector2 position;
    bool dragging = false;
    bool gated = false;  // the press reached no one
    Ref<GameObject> hit;
    Ref<Component> dragTarget;
    Ref<Component> clickTarget;
};

struct State {
    std::vector<Pointer> pointers;  // in the order they went down
    std::function<Vector2(Vector2)> screenToWorld;
    std::function<bool()> gate;
    float dragThreshold = 10;
};

// The static hook registers once, on first use, so that a frame loop reset forgets the pointers
// held down.
State& S() {
    static State state;
    static int resetHook = FrameLoop::AddResetHook([] { PointerInput::Reset(); });
    (void)resetHook;
    return state;
}

Pointer* Find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

Vector2 ToWorld(Vector2 screen) { return S().screenToWorld ? S().screenToWorld(screen) : screen; }
bool GateOpen() { return !S().gate || S().gate(); }

using Detail::HandlerOf;
using Detail::Live;

PointerEventData EventOf(const Pointer& p, Vector2 screen) {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = screen;
    e.pressPosition = p.pressPosition;
    // Measured from the last drag event, or from the press if there was none.
    e.delta = screen - p.lastPosition;
    e.worldPosition = ToWorld(screen);
    e.dragging = p.dragging;
    e.pointerPress = p.hit.Get();
    return e;
}

GameObject* TopHit(Vector2 screen) {
    auto hits = PointerInput::RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

}  // namespace

std::vector<BoxCollider2D*> PointerInput::RaycastAll(Vector2 screen) {
    Vector2 world = ToWorld(screen);
    auto all = SceneManager::FindObjectsOfType<BoxCollider2D>();
    struct Hit {
        BoxCollider2D* collider;
        DrawOrder order;
        size_t sceneIndex;
    };
    std::vector<Hit> hits;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->isActiveAndEnabled() && all[i]->OverlapPoint(world)) hits.push_back({all[i], all[i]->drawOrder(), i});
    // The arguments are swapped to put what is drawn last, and so lies on top, first.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (DrawsBefore(b.order, a.order)) return true;
        if (DrawsBefore(a.order, b.order)) return false;
        return a.sceneIndex > b.sceneIndex;  // drawn later, so on top
    });
    std::vector<BoxCollider2D*> out;
    for (auto& h : hits) out.push_back(h.collider);
    return out;
}

void PointerInput::PointerDown(int pointerId, Vector2 screen) {
    if (Find(pointerId)) PointerUp(pointerId, screen);  // a lost release
    Pointer p;
    p.id = pointerId;
    p.pressPosition = p.lastPosition = p.position = screen;
    // Asked once for the press: a gated pointer stays without targets until its release, even if
    // the gate opens meanwhile.
    p.gated = !GateOpen();
    GameObject* hit = p.gated ? nullptr : TopHit(screen);
    p.hit = hit;
    if (hit) {
        p.dragTarget = HandlerOf<DragHandler>(hit);
        p.clickTarget = HandlerOf<PointerClickHandler>(hit);
    }
    // Stored before the handler runs, so a handler that asks for the touches already finds this
    // one.
    S().pointers.push_back(p);
    if (!hit) return;
    if (auto* down = dynamic_cast<PointerDownHandler*>(HandlerOf<PointerDownHandler>(hit)))
        down->OnPointerDown(EventOf(p, screen));
}

void PointerInput::PointerMove(int pointerId, Vector2 screen) {
    Pointer* p = Find(pointerId);
    if (!p) return;
    p->position = screen;
    // With a threshold of 10, a press at x 100 moved to 104 sends nothing; at 112 dragging starts,
    // and the first delta is the full 12.
    if (!p->dragging && Vector2::Distance(screen, p->pressPosition) >= S().dragThreshold) p->dragging = true;
    if (p->dragging && screen != p->lastPosition) {
        // The copy keeps the old lastPosition for the delta, and stays valid if the handler
        // changes the pointer list.
        Pointer copy = *p;
        p->lastPosition = screen;
        if (auto* drag = Live<DragHandler>(copy.dragTarget)) drag->OnDrag(EventOf(copy, screen));
    }
}

void PointerInput::PointerUp(int pointerId, Vector2 screen) {
    auto& list = S().pointers;
    auto it = std::find_if(list.begin(), list.end(), [&](const Pointer& p) { return p.id == pointerId; });
    if (it == list.end()) return;
    // Copied and removed first, so handlers already see the pointer as gone.
    Pointer p = *it;
    list.erase(it);
    if (p.gated) return;
    PointerEventData event = EventOf(p, screen);
    if (GameObject* pressed = p.hit.Get())
        if (auto* up = dynamic_cast<PointerUpHandler*>(HandlerOf<PointerUpHandler>(pressed))) up->OnPointerUp(event);
    auto* click = Live<PointerClickHandler>(p.clickTarget);
    // The gate can still stop the click here, though the release above was delivered.
    if (!click || !GateOpen()) return;
    GameObject* over = TopHit(screen);
    // Looked up after OnPointerUp, which may have changed the scene. The handlers are compared,
    // not the objects, so pressing one child and releasing on another still clicks their common
    // parent.
    if (over && HandlerOf<PointerClickHandler>(over) == p.clickTarget.Get()) click->OnPointerClick(event);
}

void PointerInput::Scroll(Vector2 screen, Vector2 delta) {
    if (!GateOpen()) return;
    GameObject* hit = TopHit(screen);
    if (!hit) return;
    auto* handler = dynamic_cast<ScrollHandler*>(HandlerOf<ScrollHandler>(hit));
    if (!handler) return;
    PointerEventData e;
    e.pointerId = mouseId;
    e.position = e.pressPosition = screen;
    e.scrollDelta = delta;
    e.worldPosition = ToWorld(screen);
    handler->OnScroll(e);
}

int PointerInput::touchCount() { return int(touches().size()); }

std::vector<Touch> PointerInput::touches() {
    std::vector<Touch> out;
    for (auto& p : S().pointers)
        if (p.id != mouseId) out.push_back({p.id, p.position});
    return out;
}

bool PointerInput::mousePressed() { return Find(mouseId) != nullptr; }

void PointerInput::SetScreenToWorld(std::function<Vector2(Vector2)> convert) { S().screenToWorld = std::move(convert); }
void PointerInput::SetGate(std::function<bool()> gate) { S().gate = std::move(gate); }
void PointerInput::SetDragThreshold(float pixels) { S().dragThreshold = pixels; }

// Drops the held pointers without release events; the gate, conversion and threshold stay.
void PointerInput::Reset() { S().pointers.clear(); }

}  // namespace Platform
