/*
 * Drives the game frame by frame. RunFrame advances the shared time values and then goes through
 * the phases in enum order; in each phase the registered systems run first, by their order number,
 * and then that phase's hooks. All state sits in one static State, and the code is written so that
 * systems and hooks may register or unregister others while they are being run. Reset is only
 * allowed between frames and keeps systems and frame hooks registered.
 */
#include "platform/time/FrameLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

// Relies on `destroy` being the last phase; one added after it would never run and would have no
// hook list.
constexpr std::size_t phaseCount = std::size_t(FramePhase::destroy) + 1;
constexpr std::size_t maxSystems = 16;

struct HookEntry {
    int id;
    FrameLoop::Hook hook;
};

struct SystemEntry {
    FrameSystem* system;
    int order;
};

struct State {
    std::vector<SystemEntry> systems;
    // The systems a phase runs, taken from `systems` at the first phase after a change:
    // a system that registers during a phase (a first wait, a first object) starts with
    // the next one.
    std::array<FrameSystem*, maxSystems> phaseSystems{};
    std::size_t phaseSystemCount = 0;
    bool systemsChanged = false;
    std::array<std::vector<HookEntry>, phaseCount> hooks;
    std::vector<HookEntry> resetHooks;
    // Phase hooks and reset hooks draw from the same counter, but each kind is removed through its
    // own function.
    int nextId = 1;
    bool inFrame = false;
    std::chrono::steady_clock::time_point frameBegun{};
    FramePhase phase = FramePhase::async;
    bool focused = true;
    bool paused = false;
    Signal<bool> focus;
    Signal<bool> pause;
};

State& S() {
    static State state;
    return state;
}

void RunGuarded(const FrameLoop::Hook& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        LogWrite(LogLevel::error, "Exception", std::string("Frame hook: ") + e.what());
    } catch (...) {
        LogWrite(LogLevel::error, "Exception", "Frame hook: unknown error");
    }
}

// Hooks added during the walk run from the next frame; removed ones stop at once.
void RunHooks(std::vector<HookEntry>& hooks) {
    // Counting first keeps hooks added by a hook out of this walk, as they land behind the count.
    const std::size_t count = hooks.size();
    if (count == 0) return;
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i)
        if (hooks[i].hook) {
            // Running a copy also covers a hook that adds another, which may reallocate the vector
            // under the running one.
            FrameLoop::Hook hook = hooks[i].hook;  // the hook may remove itself
            RunGuarded(hook);
        }
    std::erase_if(hooks, [](const HookEntry& e) { return !e.hook; });
}

void Phase(State& state, FramePhase phase) {
    state.phase = phase;
    // The snapshot is renewed only here, so `phaseSystems` does not change while the loop below
    // walks it.
    if (state.systemsChanged) {
        state.systemsChanged = false;
        state.phaseSystemCount = state.systems.size();
        for (std::size_t i = 0; i < state.phaseSystemCount; ++i) state.phaseSystems[i] = state.systems[i].system;
    }
    const std::size_t count = state.phaseSystemCount;
    for (std::size_t i = 0; i < count; ++i) state.phaseSystems[i]->RunPhase(phase);
    RunHooks(state.hooks[std::size_t(phase)]);
}

}  // namespace

void FrameLoop::RunFrame(float unscaledDelta) {
    if (S().inFrame) throw std::logic_error("FrameLoop::RunFrame called inside a frame");
    // Time never runs backwards: a negative step counts as 0.
    if (unscaledDelta < 0) unscaledDelta = 0;
    auto& t = Detail::timeState;
    ++t.frameCount;
    t.unscaledDeltaTime = unscaledDelta;
    // With a delta of 0.02 and a time scale of 0.5, scaled time advances 0.01 and unscaled time
    // 0.02.
    t.deltaTime = unscaledDelta * t.timeScale;
    t.unscaledTime += unscaledDelta;
    t.time += t.deltaTime;

    State& state = S();
    state.inFrame = true;
    state.frameBegun = std::chrono::steady_clock::now();
    // Exceptions from hooks are caught, but those from a system's RunPhase leave this function.
    // The destructor clears the flag even then, or every later RunFrame would throw.
    struct Leave {
        State& state;
        ~Leave() { state.inFrame = false; }
    } leave{state};
    for (std::size_t p = 0; p < phaseCount; ++p) Phase(state, FramePhase(p));
}

void FrameLoop::AddSystem(FrameSystem& system, int order) {
    auto& systems = S().systems;
    // Registering twice is harmless; the first order number stays.
    for (const auto& e : systems)
        if (e.system == &system) return;
    // The limit is also the size of the `phaseSystems` array that Phase copies into.
    if (systems.size() == maxSystems) throw std::logic_error("FrameLoop::AddSystem: too many frame systems");
    // Goes in before the first larger order, so equal orders keep their registration sequence:
    // adding 10 to 0, 10, 20 puts it third.
    auto at = std::find_if(systems.begin(), systems.end(), [order](const SystemEntry& e) { return e.order > order; });
    systems.insert(at, {&system, order});
    S().systemsChanged = true;
}

int FrameLoop::AddHook(FramePhase phase, Hook hook) {
    int id = S().nextId++;
    S().hooks[std::size_t(phase)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    // Blanks the hook first, since the list may be in the middle of a walk and erasing would shift
    // the entries behind it.
    for (auto& list : S().hooks)
        for (auto& e : list)
            if (e.id == id) e.hook = nullptr;  // dropped after the phase's walk
    for (auto& list : S().hooks)
        if (!(S().inFrame && &list == &S().hooks[std::size_t(S().phase)]))
            std::erase_if(list, [](const HookEntry& e) { return !e.hook; });
}

bool FrameLoop::InFrame() { return S().inFrame; }
FramePhase FrameLoop::CurrentPhase() { return S().phase; }

std::chrono::steady_clock::duration FrameLoop::FrameSoFar() {
    // Zero outside a frame, when the stored start belongs to an earlier one.
    if (!S().inFrame) return {};
    return std::chrono::steady_clock::now() - S().frameBegun;
}

void FrameLoop::SetApplicationFocus(bool hasFocus) {
    if (S().focused == hasFocus) return;
    // Stored before anyone is told, so callbacks that ask HasFocus see the new value.
    S().focused = hasFocus;
    // Walked by index because a callback may register a system and reallocate the vector.
    for (std::size_t i = 0; i < S().systems.size(); ++i) S().systems[i].system->OnFocus(hasFocus);
    S().focus.Invoke(hasFocus);
}

void FrameLoop::SetApplicationPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    for (std::size_t i = 0; i < S().systems.size(); ++i) S().systems[i].system->OnPause(paused);
    S().pause.Invoke(paused);
}

bool FrameLoop::HasFocus() { return S().focused; }
bool FrameLoop::IsPaused() { return S().paused; }
const Signal<bool>& FrameLoop::applicationFocus() { return S().focus; }
const Signal<bool>& FrameLoop::applicationPause() { return S().pause; }

void FrameLoop::Reset() {
    // The frame's walks would go on over what the reset frees.
    if (S().inFrame) throw std::logic_error("FrameLoop::Reset called inside a frame");
    // A system that registers during the reset (its first work comes from a destruction)
    // gets its reset calls too.
    std::vector<SystemEntry> systems = S().systems;
    for (const auto& e : systems) e.system->BeginReset();
    // Systems reset in reverse, so later ones let go before the earlier ones they may build on.
    // BeginReset and EndReset go forwards around this.
    for (auto e = systems.rbegin(); e != systems.rend(); ++e) e->system->Reset();
    for (const auto& e : S().systems)
        if (std::none_of(systems.begin(), systems.end(), [&](const SystemEntry& s) { return s.system == e.system; })) {
            e.system->BeginReset();
            e.system->Reset();
            systems.push_back(e);
        }
    Detail::timeState = {};
    // Set directly, without notifying systems or listeners.
    S().focused = true;
    S().paused = false;
    // Walks a copy, so reset hooks may add or remove hooks; such changes count from the next
    // reset.
    auto resetHooks = S().resetHooks;
    for (auto& e : resetHooks)
        if (e.hook) RunGuarded(e.hook);
    for (const auto& e : systems) e.system->EndReset();
}

int FrameLoop::AddResetHook(Hook hook) {
    int id = S().nextId++;
    S().resetHooks.push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::RemoveResetHook(int id) {
    std::erase_if(S().resetHooks, [id](const HookEntry& e) { return e.id == id; });
}

}  // namespace Platform
