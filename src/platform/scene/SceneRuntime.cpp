#include "platform/scene/SceneRuntime.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "platform/Log.h"
#include "platform/async/CancellationToken.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"

namespace Platform {


namespace {

// A list of components called each frame, in the order they joined it. Leaving it leaves
// a hole, filled when the list is compacted between walks. A held update leaves it too and
// comes back to its place by its order number; the walk under way follows the move.
struct FrameList {
    struct Entry {
        std::uint64_t order;
        Component* item;  // null: a hole
    };
    std::vector<Entry> items;
    std::uint64_t joins = 0;  // the order numbers handed out
    std::size_t holes = 0;
    int walking = 0;
    // Of the walk under way: the index called last, the length it walks, the first order
    // number of the components that joined during it, and whether an update came back
    // during the call (moving the first two).
    std::size_t position = 0;
    std::size_t count = 0;
    std::uint64_t joinedDuring = 0;
    bool moved = false;
};

// Updates held in place: each walk of the updates has a number, and while anything is
// held the frame's delta time of each walk is kept, to be handed to the held components
// for the walks that left them out.
struct HeldUpdates {
    struct Watch {
        HeldWatch kind;
        const void* watched;
        std::uint32_t* watchers;  // its count of watches of the kind
        Component* holder;
    };
    std::uint32_t walks = 0;        // the number of the latest walk begun
    std::uint32_t firstLogged = 1;  // the walk of frameTimes[0]
    std::vector<float> frameTimes;
    int held = 0;
    // The components held, looked over only for a hold past maxLogged: one that resumed
    // stays here until the list is next tidied, and may come twice.
    std::vector<Ref<Component>> holders;
    std::vector<Watch> watches;
    // Past this many frames the held components are told what they missed and hold again.
    static constexpr std::size_t maxLogged = 4096;
};

struct State {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> kept = std::make_unique<Scene>("DontDestroyOnLoad");
    FrameList updates;
    FrameList lateUpdates;
    HeldUpdates holds;
    std::vector<Ref<Component>> starts;
    std::vector<Ref<GameObject>> objectDestroys;
    std::vector<Ref<Component>> componentDestroys;
    std::optional<std::string> sceneToLoad;
    int destroyDepth = 0;  // DestroyNow calls under way
};

// The scene's share of every frame: life calls after the waits of the same phase.
class SceneSystem final : public FrameSystem {
public:
    void RunPhase(FramePhase phase) override {
        switch (phase) {
            case FramePhase::update:
                SceneRuntime::RunStarts();
                SceneRuntime::RunUpdates();
                break;
            case FramePhase::lateUpdate: SceneRuntime::RunLateUpdates(); break;
            case FramePhase::destroy: SceneRuntime::RunDestroys(); break;
            default: break;
        }
    }
    void OnFocus(bool hasFocus) override { SceneRuntime::DispatchFocus(hasFocus); }
    void OnPause(bool paused) override { SceneRuntime::DispatchPause(paused); }
    void Reset() override { SceneRuntime::Reset(); }
};

// The state and its frame system come up together on the first ask. S() is asked for
// in every life call: once made, it is one test of a pointer.
struct Runtime {
    State state;
    SceneSystem system;
    Runtime() { FrameLoop::AddSystem(system, 10); }
};

Runtime* runtime = nullptr;

[[gnu::noinline]] Runtime& MakeRuntime() {
    static Runtime made;
    runtime = &made;
    return made;
}

inline State& S() { return (runtime ? *runtime : MakeRuntime()).state; }

template <class F>
void Guarded(Component& c, const char* call, F&& f) {
    // The call may destroy its own object before it throws.
    Ref<GameObject> context = &c.gameObject();
    try {
        f();
    } catch (const std::exception& e) {
        LogWrite(LogLevel::error, "Exception", std::string(call) + ": " + e.what(), context.Get());
    } catch (...) {
        LogWrite(LogLevel::error, "Exception", std::string(call) + ": unknown error", context.Get());
    }
}

// Returns the component's order number in the list.
std::uint64_t Join(FrameList& list, Component& c, int& slot) {
    slot = int(list.items.size());
    list.items.push_back({++list.joins, &c});
    return list.joins;
}
void Leave(FrameList& list, int& slot) {
    if (slot < 0) return;
    list.items[std::size_t(slot)].item = nullptr;
    ++list.holes;
    slot = -1;
}
template <class SlotOf>
void Compact(FrameList& list, SlotOf slotOf) {
    if (list.walking > 0 || list.holes == 0) return;
    std::size_t out = 0;
    for (const FrameList::Entry& e : list.items)
        if (e.item) {
            slotOf(*e.item) = int(out);
            list.items[out++] = e;
        }
    list.items.resize(out);
    list.holes = 0;
}
// Puts a component back at its place by its order number.
template <class SlotOf>
void Rejoin(FrameList& list, Component& c, std::uint64_t order, SlotOf slotOf) {
    const auto at = std::lower_bound(list.items.begin(), list.items.end(), order,
                                     [](const FrameList::Entry& e, std::uint64_t o) { return e.order < o; });
    const std::size_t index = std::size_t(at - list.items.begin());
    list.items.insert(at, {order, &c});
    for (std::size_t i = index; i < list.items.size(); ++i)
        if (Component* moved = list.items[i].item) slotOf(*moved) = int(i);
    if (list.walking == 0) return;
    list.moved = true;
    if (index <= list.position) ++list.position;  // behind the walk: called from the next one
    if (order < list.joinedDuring) ++list.count;  // in the length it walks
}

void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

void SceneRuntime::Awaken(Component& c) {
    if (c.awoken || c.destroyed) return;
    c.awoken = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void SceneRuntime::Enable(Component& c) {
    if (c.running || !c.enabledSelf || c.destroyed || !c.owner->activeInTree || !c.awoken) return;
    c.running = true;
    if (c.wantsUpdate) c.updateOrder = Join(S().updates, c, c.updateSlot);
    if (c.wantsLateUpdate) Join(S().lateUpdates, c, c.lateUpdateSlot);
    if (!c.started && !c.startQueued) {
        c.startQueued = true;
        S().starts.emplace_back(&c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void SceneRuntime::Disable(Component& c) {
    if (!c.running) return;
    if (c.heldFrom != 0) ResumeUpdates(c);  // its time stops here
    c.running = false;
    Leave(S().updates, c.updateSlot);
    Leave(S().lateUpdates, c.lateUpdateSlot);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void SceneRuntime::RefreshActive(GameObject& object) {
    Transform* parent = object.transform().parent();
    bool parentActive = parent ? parent->gameObject().activeInTree : true;
    bool now = parentActive && object.activeFlag && !object.destroying;
    if (now == object.activeInTree) return;
    object.activeInTree = now;
    Ref<GameObject> self = &object;
    // Components added by these calls are brought up by AddComponent itself; the walk
    // goes by index because the list may grow. After each call the object is looked at
    // again: a call may destroy it or turn it back.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (&c == object.objectTransform) {
            // Awake and started from the first, on no frame list, hearing no life call:
            // the transform's state follows the object's without a call, but for its
            // routines' stop.
            if (now || !c.routines) {
                c.running = now && c.enabledSelf && !c.destroyed;
                continue;
            }
            c.StopAllRoutines();
            c.running = false;
        } else if (now) {
            if (!c.awoken && !c.destroyed) {
                Awaken(c);
                if (!self || !object.activeInTree) return;
            }
            Enable(c);
        } else {
            c.StopAllRoutines();
            Disable(c);
        }
        if (!self || object.activeInTree != now) return;
    }
    // The children as they are now, held on the stack when there are few.
    const std::vector<Transform*>& childrenNow = object.transform().children();
    const std::size_t count = childrenNow.size();
    if (count == 0) return;
    std::array<Ref<GameObject>, 8> few;
    std::vector<Ref<GameObject>> many;
    Ref<GameObject>* children = few.data();
    if (count > few.size()) {
        many.resize(count);
        children = many.data();
    }
    for (std::size_t i = 0; i < count; ++i) children[i] = &childrenNow[i]->gameObject();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* c = children[i].Get();
        // A child turned off by itself stays off, and so does everything below it.
        if (!c || (!c->activeFlag && !c->activeInTree)) continue;
        if (c->transform().parent() == &object.transform()) RefreshActive(*c);
    }
}

void SceneRuntime::DestroyComponentNow(Component& c) {
    if (c.destroyed) return;
    c.StopAllRoutines();
    Disable(c);
    c.destroyed = true;
    c.owner->NoteComponentsChanged();
    Ref<GameObject> owner = c.owner;
    if (c.awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    if (!owner) return;  // OnDestroy destroyed the whole object at once, this component with it
    auto& list = c.owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // frees the component
}

void SceneRuntime::DestroyNow(GameObject& object) {
    if (object.destroying) return;
    ++S().destroyDepth;
    struct Leave {
        ~Leave() { --S().destroyDepth; }
    } leave;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (GameObject* o : subtree) o->destroying = true;

    // Disable first: every running component hears OnDisable before any OnDestroy.
    // A call below may destroy an ancestor at once, and this subtree with it: each
    // object is looked up again before each of its components.
    RefreshActive(object);
    for (auto& r : refs)
        for (std::size_t i = 0; r && i < r.Get()->components.size(); ++i) {
            Component& c = *r.Get()->components[i];
            c.StopAllRoutines();
            Disable(c);
        }
    for (auto& r : refs)
        for (std::size_t i = 0; r && i < r.Get()->components.size(); ++i) {
            Component& c = *r.Get()->components[i];
            if (c.destroyed) continue;
            c.destroyed = true;
            r.Get()->NoteComponentsChanged();
            if (c.awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    for (auto& r : refs)
        if (GameObject* o = r.Get(); o && o->destroyNotice) o->destroyNotice->source.Cancel();

    // Children go before their parents, each taken out of wherever it hangs now (and
    // what hangs above there loses it).
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        Transform& t = o->transform();
        if (Transform* p = t.parentTransform) {
            p->NoteHierarchyChange();
            auto& siblings = p->childList;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
            t.parentTransform = nullptr;
        } else {
            RemoveRoot(*o);
        }
        // Children still here were moved in by the calls above: ones of this destruction
        // go later in this loop, others that joined meanwhile go with their new parent.
        auto joined = t.childList;
        for (Transform* child : joined) {
            if (child->gameObject().destroying) child->parentTransform = nullptr;
            else DestroyNow(child->gameObject());
        }
        t.childList.clear();
        delete o;
    }
}

void SceneRuntime::RunStarts() {
    auto starts = std::move(S().starts);
    S().starts.clear();
    for (auto& ref : starts) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued = false;
        if (c->started || c->destroyed) continue;
        if (!c->running) continue;  // waits for its next enable
        c->started = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
}

namespace {
// `call` returns whether the component still wants the call; components entering
// the list during the walk wait for the next one. Where held updates come back
// (`tracked`), the walk keeps its place in the list for them.
template <bool tracked, class Call, class SlotOf>
void Walk(FrameList& list, Call call, SlotOf slotOf) {
    ++list.walking;
    const std::size_t outerPosition = list.position, outerCount = list.count;
    const std::uint64_t outerJoined = list.joinedDuring;
    std::size_t count = list.items.size();
    if constexpr (tracked) {
        list.count = count;
        list.joinedDuring = list.joins + 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i].item;
        if (!c) continue;
        if constexpr (tracked) {
            list.position = i;
            list.moved = false;
        }
        bool wants = call(*c);
        if (tracked && list.moved) {  // an update came back ahead of the walk or behind it
            i = list.position;
            count = list.count;
        }
        if (list.items[i].item == c && !wants) Leave(list, slotOf(*c));
    }
    if constexpr (tracked) {
        list.position = outerPosition;
        list.count = outerCount;
        list.joinedDuring = outerJoined;
        list.moved = true;  // for the walk this one ran inside
    }
    --list.walking;
    Compact(list, slotOf);
}

// Drops from the holders the components gone or no longer held and the second comings,
// and puts the rest in their order among the updates. heldOrder: 0 when not held.
template <class HeldOrder>
void TidyHolders(HeldUpdates& h, HeldOrder heldOrder) {
    std::erase_if(h.holders, [&](const Ref<Component>& r) {
        const Component* c = r.Get();
        return !c || heldOrder(*c) == 0;
    });
    std::sort(h.holders.begin(), h.holders.end(),
              [&](const Ref<Component>& a, const Ref<Component>& b) { return heldOrder(*a.Get()) < heldOrder(*b.Get()); });
    h.holders.erase(std::unique(h.holders.begin(), h.holders.end()), h.holders.end());
}

// Whether the walk of the latest number has passed the component's place (or will not
// reach it): a walk under way has not yet called what lies ahead of it.
bool WalkPassed(std::uint64_t order) {
    const FrameList& list = S().updates;
    return list.walking == 0 || order <= list.items[list.position].order || order >= list.joinedDuring;
}
}  // namespace

void SceneRuntime::HoldUpdates(Component& c) {
    if (c.heldFrom != 0 || c.updateSlot < 0) return;
    HeldUpdates& h = S().holds;
    c.heldFrom = h.walks + (WalkPassed(c.updateOrder) ? 1 : 0);
    ++h.held;
    if (h.holders.size() > 2 * std::size_t(h.held) + 16)
        TidyHolders(h, [](const Component& held) { return held.heldFrom != 0 ? held.updateOrder : 0; });
    h.holders.emplace_back(&c);
    Leave(S().updates, c.updateSlot);  // out of the walks until it resumes
}

std::span<const float> SceneRuntime::SkippedUpdates(const Component& c) {
    if (c.heldFrom == 0) return {};
    const HeldUpdates& h = S().holds;
    const std::uint32_t end = h.walks + (WalkPassed(c.updateOrder) ? 1 : 0);
    if (end <= c.heldFrom) return {};
    return std::span<const float>(h.frameTimes).subspan(c.heldFrom - h.firstLogged, end - c.heldFrom);
}

void SceneRuntime::ForgetHold(Component& c) {
    if (c.heldFrom == 0) return;
    HeldUpdates& h = S().holds;
    c.heldFrom = 0;
    --h.held;
    std::erase_if(h.watches, [&](const HeldUpdates::Watch& w) {
        if (w.holder != &c) return false;
        --*w.watchers;
        return true;
    });
}

void SceneRuntime::ResumeUpdates(Component& c) {
    if (c.heldFrom == 0) return;
    const std::span<const float> skipped = SkippedUpdates(c);
    ForgetHold(c);
    Rejoin(S().updates, c, c.updateOrder, [](Component& moved) -> int& { return moved.updateSlot; });
    c.OnUpdatesResumed(skipped);
}

namespace {
void Watch(Component& c, bool held, HeldWatch kind, const void* watched, std::uint32_t& watchers) {
    if (!held) return;
    ++watchers;
    S().holds.watches.push_back({kind, watched, &watchers, &c});
}
}  // namespace

void SceneRuntime::WatchWhileHeld(Component& c, HeldWatch kind, const Transform& watched) {
    Watch(c, c.heldFrom != 0, kind, &watched,
          kind == HeldWatch::hierarchy ? watched.heldHierarchyWatchers : watched.heldWatchers);
}

void SceneRuntime::WatchWhileHeld(Component& c, const GameObject& watched) {
    Watch(c, c.heldFrom != 0, HeldWatch::components, &watched, watched.heldWatchers);
}

void SceneRuntime::WakeHeld(HeldWatch kind, const void* watched) {
    // Resuming edits the watches: the holders are gathered first.
    std::array<Component*, 8> few;
    std::vector<Component*> many;
    std::size_t count = 0;
    for (const HeldUpdates::Watch& w : S().holds.watches) {
        if (w.watched != watched || w.kind != kind) continue;
        if (count < few.size()) few[count] = w.holder;
        else many.push_back(w.holder);
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) ResumeUpdates(*(i < few.size() ? few[i] : many[i - few.size()]));
}

void SceneRuntime::RunUpdates() {
    HeldUpdates& h = S().holds;
    if (h.frameTimes.size() >= HeldUpdates::maxLogged) {
        // In their order among the updates; a resume may end another hold or its component.
        TidyHolders(h, [](const Component& held) { return held.heldFrom != 0 ? held.updateOrder : 0; });
        const std::vector<Ref<Component>> holders = h.holders;
        for (const Ref<Component>& ref : holders)
            if (Component* c = ref.Get(); c && c->heldFrom != 0) ResumeUpdates(*c);
    }
    ++h.walks;
    if (h.held == 0) {
        h.holders.clear();
        h.frameTimes.clear();
        h.firstLogged = h.walks;
    }
    h.frameTimes.push_back(Time::deltaTime());
    Walk<true>(
        S().updates,
        [](Component& c) {
            if (!c.started) return c.wantsUpdate;
            Ref<Component> alive = &c;  // the call may destroy the object at once
            Guarded(c, "Update", [&] { c.Update(); });
            return alive && c.wantsUpdate;
        },
        [](Component& c) -> int& { return c.updateSlot; });
}

void SceneRuntime::SetLateUpdates(Component& c, bool on) {
    c.wantsLateUpdate = on;
    if (!on) Leave(S().lateUpdates, c.lateUpdateSlot);
    else if (c.running && c.lateUpdateSlot < 0) Join(S().lateUpdates, c, c.lateUpdateSlot);
}

void SceneRuntime::RunLateUpdates() {
    Walk<false>(
        S().lateUpdates,
        [](Component& c) {
            if (!c.started) return c.wantsLateUpdate;
            Ref<Component> alive = &c;
            Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
            return alive && c.wantsLateUpdate;
        },
        [](Component& c) -> int& { return c.lateUpdateSlot; });
}

void SceneRuntime::RunDestroys() {
    // Destroys asked for by these destructions go in the same pass.
    while (!S().componentDestroys.empty() || !S().objectDestroys.empty()) {
        auto components = std::move(S().componentDestroys);
        S().componentDestroys.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        auto objects = std::move(S().objectDestroys);
        S().objectDestroys.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    if (S().sceneToLoad) {
        std::string name = std::move(*S().sceneToLoad);
        S().sceneToLoad.reset();
        SceneManager::LoadScene(name);
    }
}

void SceneRuntime::QueueDestroy(GameObject& object) {
    if (object.pendingDestroy || object.destroying) return;
    object.pendingDestroy = true;
    S().objectDestroys.emplace_back(&object);
}

void SceneRuntime::QueueDestroy(Component& component) {
    if (component.pendingDestroy || component.destroyed) return;
    component.pendingDestroy = true;
    S().componentDestroys.emplace_back(&component);
}

void SceneRuntime::RequestSceneLoad(std::string name) { S().sceneToLoad = std::move(name); }

std::optional<std::string> SceneRuntime::TakeSceneLoad() { return std::exchange(S().sceneToLoad, std::nullopt); }

bool SceneRuntime::Destroying() { return S().destroyDepth > 0; }

namespace {
template <class F>
void ForEachRunning(F&& f) {
    std::vector<Ref<Component>> running;
    for (Scene* scene : {S().active.get(), S().kept.get()})
        for (GameObject* root : scene->RootObjects())
            for (Component* c : root->GetComponentsInChildren<Component>()) running.emplace_back(c);
    for (auto& ref : running)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) f(*c);
}
}  // namespace

void SceneRuntime::DispatchFocus(bool hasFocus) {
    ForEachRunning([&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); }); });
}

void SceneRuntime::DispatchPause(bool paused) {
    ForEachRunning([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void SceneRuntime::ReplaceActive(std::string name) {
    Scene& old = *S().active;
    while (!old.roots.empty()) DestroyNow(*old.roots.front());
    S().active = std::make_unique<Scene>(std::move(name));
}

Scene& SceneRuntime::Active() { return *S().active; }
Scene& SceneRuntime::Kept() { return *S().kept; }

void SceneRuntime::AddRoot(Scene& scene, GameObject& object) {
    scene.roots.push_back(&object);
    object.rootScene = &scene;
}

void SceneRuntime::RemoveRoot(GameObject& object) {
    if (!object.rootScene) return;
    auto& roots = object.rootScene->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    object.rootScene = nullptr;
}

void SceneRuntime::Reset() {
    // An object made while the others go (a sound played from an OnDestroy makes the
    // kept sound player) goes too: the frame lists it joined are emptied below.
    for (bool destroyed = true; destroyed;) {
        destroyed = false;
        for (Scene* scene : {S().kept.get(), S().active.get()}) {
            while (!scene->roots.empty()) {
                DestroyNow(*scene->roots.front());
                destroyed = true;
            }
        }
    }
    S().active = std::make_unique<Scene>("");
    S().updates = {};
    S().lateUpdates = {};
    S().holds.watches.clear();  // gone with the objects already
    S().holds.holders.clear();
    S().holds.held = 0;
    S().starts.clear();
    S().objectDestroys.clear();
    S().componentDestroys.clear();
    S().sceneToLoad.reset();
}

}  // namespace Platform
