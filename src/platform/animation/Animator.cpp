/*
 * Runs a controller's state machine by index: names are resolved once into a Layout shared through
 * a cache, and each animator keeps its own parameter values, state and time. An update first tries
 * AdvanceHeld, which only moves the time; if that declines, Play does the whole step of
 * behaviours, clip and transition. When nothing visible can change, HoldWhileStill stops the
 * updates altogether, and the skipped times are added up later. Whatever could end such a hold,
 * such as a new parameter value, speed or controller, must therefore call ResumeUpdates before it
 * changes anything.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/animation/AnimatorClipTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {
const std::vector<AnimatorParameter> noParameters;

}  // namespace

Animator::~Animator() = default;

// The multiplication wraps modulo 2^32 and the result is reinterpreted as signed, so ids are often
// negative: "a" hashes to 3826002220 and is returned as -468965076. Ids that callers store depend
// on this exact function.
int32_t Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Read as unsigned char so that bytes above 127 are not sign-extended into the upper bits of
    // the hash.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return int32_t(hash);
}

struct Animator::Layout {
    std::vector<float> defaults;                    // by parameter index
    std::unordered_map<int32_t, int> parameterIds;  // hash -> index
    int defaultState = 0;
    std::vector<Transition> transitions;  // as the controller's, in its order
    // Indices into transitions, in their order: those from "any", and by state those from it.
    std::vector<int> anyTransitions;
    // Kept beside the indices so that FindTransition can reject an entry without touching its
    // Transition. It must stay the same length and order as anyTransitions.
    std::vector<std::uint64_t> anyNeedsSet;  // by anyTransitions' entry: its transition's needsSet
    std::vector<std::vector<int>> stateTransitions;
    // By state: whether a transition that may leave it waits for an exit time, so its
    // outcome changes with the state's time and not only with the parameters.
    std::vector<bool> stateTimed;
};

// Returns the cached Layout of a controller or builds it. The map is keyed by address but holds
// the controller weakly, so the cache does not keep a dropped controller alive.
std::shared_ptr<const Animator::Layout> Animator::LayoutOf(const std::shared_ptr<const AnimatorController>& controller) {
    struct Worked {
        std::weak_ptr<const AnimatorController> controller;
        std::shared_ptr<const Layout> layout;
    };
    static std::unordered_map<const AnimatorController*, Worked> worked;
    // The address alone proves nothing, since a new controller may be allocated where a freed one
    // was. In that case lock() gives null, the entry is passed over, and the new layout replaces
    // it below.
    if (auto it = worked.find(controller.get()); it != worked.end() && it->second.controller.lock() == controller)
        return it->second.layout;

    // Comes before the lookups because their results are used as indices untested, and a -1 from
    // FindState would read as anyState in a transition's `from`.
    controller->Validate();
    auto made = std::make_shared<Layout>();
    Layout& l = *made;
    for (size_t i = 0; i < controller->parameters.size(); ++i) {
        l.defaults.push_back(controller->parameters[i].defaultValue);
        l.parameterIds[StringToHash(controller->parameters[i].name)] = int(i);
    }
    l.defaultState = controller->defaultState.empty() ? 0 : controller->FindState(controller->defaultState);
    for (auto& t : controller->transitions) {
        Transition& resolved = l.transitions.emplace_back();
        resolved.from = t.from == "any" ? anyState : controller->FindState(t.from);
        resolved.to = controller->FindState(t.to);
        resolved.exitTime = t.exitTime;
        for (auto& c : t.conditions) {
            auto it = l.parameterIds.find(StringToHash(c.parameter));
            resolved.conditions.push_back({it == l.parameterIds.end() ? -1 : it->second, c.mode, c.threshold});
            // Collects the parameters that must be non-zero as a bit mask. Conditions on
            // parameters 0 and 3 give 1 | 8 = 9; with only parameter 0 set, 9 & ~1 = 8 is left
            // over and the transition is skipped. An index of 64 or more gets no bit and is left
            // to ConditionsHold.
            if (const int index = resolved.conditions.back().parameter;
                c.mode == AnimatorConditionMode::ifTrue && index >= 0 && index < 64)
                resolved.needsSet |= std::uint64_t(1) << index;
        }
    }
    l.stateTransitions.resize(controller->states.size());
    for (size_t i = 0; i < l.transitions.size(); ++i) {
        const int from = l.transitions[i].from;
        (from == anyState ? l.anyTransitions : l.stateTransitions[size_t(from)]).push_back(int(i));
        if (from == anyState) l.anyNeedsSet.push_back(l.transitions[i].needsSet);
    }
    // A transition from "any" can leave whichever state is current, so a single exit time among
    // them makes every state timed.
    bool anyTimed = false;
    for (int i : l.anyTransitions) anyTimed = anyTimed || l.transitions[size_t(i)].exitTime.has_value();
    l.stateTimed.assign(controller->states.size(), anyTimed);
    for (size_t state = 0; state < l.stateTransitions.size(); ++state)
        for (int i : l.stateTransitions[state])
            if (l.transitions[size_t(i)].exitTime) l.stateTimed[state] = true;

    // Controllers made and dropped (state tables of templates) leave no entries behind.
    if (worked.size() >= 64)
        std::erase_if(worked, [](const auto& entry) { return entry.second.controller.expired(); });
    worked[controller.get()] = {controller, made};
    return made;
}

// The layout and the behaviours are built in locals before a member is replaced, so an exception
// from either leaves the previous controller in place. A null controller empties everything and
// sets `current` to -1, which makes Update and Advance return early. Setting the same controller
// again restarts it from its defaults.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    ResumeUpdates();
    std::shared_ptr<const Layout> laidOut = controller ? LayoutOf(controller) : nullptr;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> made;
    if (controller)
        for (auto& state : controller->states) {
            auto& list = made.emplace_back();
            for (auto& spec : state.behaviours) list.push_back(StateMachineBehaviourRegistry::Make(spec.type, spec.fields));
        }
    data = std::move(controller);
    layout = std::move(laidOut);
    behaviours = std::move(made);
    values = layout ? layout->defaults : std::vector<float>{};
    valuesSet = 0;
    for (size_t i = 0; i < values.size() && i < 64; ++i)
        if (values[i] != 0) valuesSet |= std::uint64_t(1) << i;
    current = layout ? layout->defaultState : -1;
    // The default state is current from here on, but OnStateEnter waits for the first Play.
    entered = false;
    stateTime = 0;
    transitionsSettled = false;
}

void Animator::SetValue(int index, float value) {
    // An equal value neither ends a hold nor reopens the search for transitions, so setting a
    // parameter to the same value every frame stays cheap.
    if (values[size_t(index)] == value) return;
    ResumeUpdates();  // a change may open a transition
    values[size_t(index)] = value;
    if (index < 64) {
        const std::uint64_t bit = std::uint64_t(1) << index;
        // Keeps valuesSet in step with values, which FindTransition relies on. With valuesSet at
        // 1, setting parameter 2 to a non-zero value gives 1 | 4 = 5, and zeroing it again gives 5
        // & ~4 = 1.
        valuesSet = value != 0 ? valuesSet | bit : valuesSet & ~bit;
    }
    transitionsSettled = false;
}

int Animator::ParameterIndex(int32_t id, AnimatorParameterType type, const char* operation,
                             std::string_view parameterName) const {
    // Stands in when there is no controller, so each lookup then fails with the same warning as an
    // unknown parameter.
    static const std::unordered_map<int32_t, int> none;
    const auto& ids = layout ? layout->parameterIds : none;
    auto it = ids.find(id);
    if (it == ids.end()) {
        const std::string shown =
            parameterName.empty() ? fmt::format("with hash {}", id) : fmt::format("\"{}\"", parameterName);
        LogWrite(LogLevel::warning, "Animator",
                 fmt::format("{}: parameter {} does not exist on \"{}\"", operation, shown, name()));
        return -1;
    }
    // Types must match exactly, although all values are stored as floats: SetBool on a trigger is
    // refused, for example.
    if (data->parameters[size_t(it->second)].type != type) {
        LogWrite(LogLevel::warning, "Animator",
                 fmt::format("{}: parameter \"{}\" has another type", operation, data->parameters[size_t(it->second)].name));
        return -1;
    }
    return it->second;
}

void Animator::SetTrigger(std::string_view n) {
    if (int i = ParameterIndex(StringToHash(n), AnimatorParameterType::trigger, "SetTrigger", n); i >= 0) SetValue(i, 1);
}
void Animator::SetTrigger(int32_t id) {
    if (int i = ParameterIndex(id, AnimatorParameterType::trigger, "SetTrigger"); i >= 0) SetValue(i, 1);
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = ParameterIndex(StringToHash(n), AnimatorParameterType::trigger, "ResetTrigger", n); i >= 0) SetValue(i, 0);
}
void Animator::ResetTrigger(int32_t id) {
    if (int i = ParameterIndex(id, AnimatorParameterType::trigger, "ResetTrigger"); i >= 0) SetValue(i, 0);
}
void Animator::SetBool(std::string_view n, bool value) {
    if (int i = ParameterIndex(StringToHash(n), AnimatorParameterType::boolean, "SetBool", n); i >= 0)
        SetValue(i, value ? 1.f : 0.f);
}
void Animator::SetBool(int32_t id, bool value) {
    if (int i = ParameterIndex(id, AnimatorParameterType::boolean, "SetBool"); i >= 0) SetValue(i, value ? 1.f : 0.f);
}
bool Animator::GetBool(std::string_view n) const {
    int i = ParameterIndex(StringToHash(n), AnimatorParameterType::boolean, "GetBool", n);
    return i >= 0 && values[size_t(i)] != 0;
}
bool Animator::GetBool(int32_t id) const {
    int i = ParameterIndex(id, AnimatorParameterType::boolean, "GetBool");
    return i >= 0 && values[size_t(i)] != 0;
}
// Integers are stored as floats, which represent them exactly up to a magnitude of 16777216.
void Animator::SetInteger(std::string_view n, int value) {
    if (int i = ParameterIndex(StringToHash(n), AnimatorParameterType::integer, "SetInteger", n); i >= 0)
        SetValue(i, float(value));
}
void Animator::SetInteger(int32_t id, int value) {
    if (int i = ParameterIndex(id, AnimatorParameterType::integer, "SetInteger"); i >= 0) SetValue(i, float(value));
}
int Animator::GetInteger(std::string_view n) const {
    int i = ParameterIndex(StringToHash(n), AnimatorParameterType::integer, "GetInteger", n);
    return i >= 0 ? int(values[size_t(i)]) : 0;
}
int Animator::GetInteger(int32_t id) const {
    int i = ParameterIndex(id, AnimatorParameterType::integer, "GetInteger");
    return i >= 0 ? int(values[size_t(i)]) : 0;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (int i = ParameterIndex(StringToHash(n), AnimatorParameterType::number, "SetFloat", n); i >= 0) SetValue(i, value);
}
void Animator::SetFloat(int32_t id, float value) {
    if (int i = ParameterIndex(id, AnimatorParameterType::number, "SetFloat"); i >= 0) SetValue(i, value);
}
float Animator::GetFloat(std::string_view n) const {
    int i = ParameterIndex(StringToHash(n), AnimatorParameterType::number, "GetFloat", n);
    return i >= 0 ? values[size_t(i)] : 0.f;
}
float Animator::GetFloat(int32_t id) const {
    int i = ParameterIndex(id, AnimatorParameterType::number, "GetFloat");
    return i >= 0 ? values[size_t(i)] : 0.f;
}

// Asks without logging: a missing controller, an unknown name or a parameter of another type
// simply gives false, unlike the getters, which go through ParameterIndex.
bool Animator::IsTriggerSet(std::string_view n) const {
    if (!layout) return false;
    auto it = layout->parameterIds.find(StringToHash(n));
    return it != layout->parameterIds.end() && data->parameters[it->second].type == AnimatorParameterType::trigger &&
           values[size_t(it->second)] != 0;
}

bool Animator::HasParameter(std::string_view n) const {
    if (!data) return false;
    for (auto& p : data->parameters)
        if (p.name == n) return true;
    return false;
}

const std::vector<AnimatorParameter>& Animator::parameters() const { return data ? data->parameters : noParameters; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!data || current < 0) return info;
    auto& s = data->states[size_t(current)];
    info.name = s.name;
    info.tag = s.tag;
    info.length = s.duration;
    info.loop = s.loop;
    // Uses CurrentTime and not stateTime, so the answer is right during a hold without ending it.
    // The value is not wrapped: 5 seconds into a looping 2-second state reads 2.5.
    info.normalizedTime = NormalizedTime(CurrentTime());
    return info;
}

// A state without duration counts as finished once it is entered, so an exit time of up to 1 lets
// it go at once instead of dividing by zero.
float Animator::NormalizedTime(float time) const {
    const float duration = data->states[size_t(current)].duration;
    return duration > 0 ? time / duration : (entered ? 1.f : 0.f);
}

// Adds the skipped updates one by one, in the same way as OnUpdatesResumed, so that both arrive at
// the same float. From 1 second, skipped updates of 0.5 and 0.25 at a total speed of 2 give 2,
// then 2.5.
float Animator::CurrentTime() const {
    float time = stateTime;
    for (float seconds : SkippedUpdates()) time = TimeAfter(time, seconds);
    return time;
}

void Animator::SetSpeed(float value) {
    if (value == playbackSpeed) return;
    ResumeUpdates();  // the frames left out ran at the speed before
    playbackSpeed = value;
}

// A behaviour added to a state already entered hears OnStateUpdate from a following update, but
// OnStateEnter only when the state is entered again. SetController discards it with the others.
void Animator::AddStateBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour) {
    int index = data ? data->FindState(state) : -1;
    if (index < 0) throw AnimatorControllerError(fmt::format("animator has no state \"{}\"", state));
    ResumeUpdates();  // a held state has no behaviours to hear it
    behaviours[size_t(index)].push_back(std::move(behaviour));
}

// All conditions must hold; a transition with neither conditions nor an exit time passes at once.
// The exit time is inclusive and counted in plays: 0.75 on a 2-second state opens at 1.5 seconds.
// Calls must come with stateTime up to date, since skipped updates are not counted here.
bool Animator::ConditionsHold(const Transition& t) const {
    if (t.exitTime && NormalizedTime() < *t.exitTime) return false;
    for (auto& c : t.conditions) {
        if (c.parameter < 0) return false;
        float v = values[size_t(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::ifTrue: holds = v != 0; break;
            case AnimatorConditionMode::ifNot: holds = v == 0; break;
            case AnimatorConditionMode::equals: holds = v == c.threshold; break;
            case AnimatorConditionMode::notEqual: holds = v != c.threshold; break;
            case AnimatorConditionMode::greater: holds = v > c.threshold; break;
            case AnimatorConditionMode::less: holds = v < c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns the first transition that may run, so authored order is priority, with those from "any"
// ahead of the state's own.
int Animator::FindTransition() const {
    const auto& transitions = layout->transitions;
    for (size_t k = 0; k < layout->anyTransitions.size(); ++k) {
        if (layout->anyNeedsSet[k] & ~valuesSet) continue;
        const int i = layout->anyTransitions[k];
        // A transition from "any" into the current state is passed over; otherwise one whose
        // condition stays true would restart the state on every update. The state's own
        // transitions below may lead back to it.
        if (transitions[size_t(i)].to != current && ConditionsHold(transitions[size_t(i)])) return i;
    }
    if (current < 0 || size_t(current) >= layout->stateTransitions.size()) {
        if (current != anyState) return -1;
        for (int i : layout->anyTransitions)
            if (ConditionsHold(transitions[size_t(i)])) return i;
        return -1;
    }
    for (int i : layout->stateTransitions[size_t(current)]) {
        const Transition& t = transitions[size_t(i)];
        if ((t.needsSet & ~valuesSet) == 0 && ConditionsHold(t)) return i;
    }
    return -1;
}

template <class F> void Animator::ForEachBehaviour(int state, F&& call) {
    // A behaviour may add behaviours; walk by index over what is there now. One that
    // swaps the controller ends the walk: the state's list went with the old one.
    const AnimatorController* const controller = data.get();
    size_t count = behaviours[size_t(state)].size();
    // The controller is compared before the list is indexed again, because after a swap `state`
    // may be out of range for the new behaviours.
    for (size_t i = 0; i < count && data.get() == controller && i < behaviours[size_t(state)].size(); ++i) {
        // Caught for each behaviour separately, so one that throws a std::exception is logged and
        // the rest are still called.
        try {
            call(*behaviours[size_t(state)][i]);
        } catch (const std::exception& e) {
            LogWrite(LogLevel::error, "Animator", fmt::format("state behaviour failed: {}", e.what()));
        }
    }
}

// The fields are set before anyone is told, so OnStateEnter sees the new state at time 0. A
// behaviour may swap the controller during the call, so callers must compare `data` afterwards.
void Animator::Enter(int state) {
    current = state;
    transitionsSettled = false;
    stateTime = 0;
    entered = true;
    if (behaviours[size_t(state)].empty()) return;  // no one to tell
    auto info = GetCurrentAnimatorStateInfo();
    ForEachBehaviour(state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info); });
}

void Animator::Exit() {
    if (behaviours[size_t(current)].empty()) return;
    auto info = GetCurrentAnimatorStateInfo();
    ForEachBehaviour(current, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info); });
}

void Animator::ApplyClip() {
    auto& s = data->states[size_t(current)];
    // A state without a clip leaves the targets showing whatever they showed last.
    if (s.animation.empty()) return;
    GameObject& object = gameObject();
    if (clipTargetsVersion != object.componentsVersion()) {
        clipTargets = object.GetComponents<AnimatorClipTarget>();
        clipTargetsVersion = object.componentsVersion();
    }
    const std::uint32_t version = object.componentsVersion();
    // Stops as soon as a target changes the object's components, since the remaining cached
    // pointers may then refer to removed ones. The next call gathers the list anew.
    for (size_t i = 0; i < clipTargets.size() && object.componentsVersion() == version; ++i)
        clipTargets[i]->ApplyAnimatorClip(s.animation, stateTime, s.loop);
}

void Animator::Awake() {
    if (data && !controllerAsset.empty())
        LogWrite(LogLevel::warning, "Animator",
                 "has a state table and controllerAsset \"" + controllerAsset + "\"; the state table is used",
                 &gameObject());
    if (!data && !controllerAsset.empty()) SetController(AnimatorController::Load(controllerAsset));
}

void Animator::Update() {
    if (!data || current < 0) return;
    const float seconds = Time::deltaTime();
    switch (AdvanceHeld(seconds)) {
        case Held::no: Play(seconds); break;
        case Held::still: HoldWhileStill(); break;
        case Held::following: break;  // its targets want each time
    }
}

void Animator::HoldWhileStill() {
    // Its time only grows, so a clip held at its end stays held until what the targets
    // watch, the object's components, the parameters or the state change.
    const AnimatorStateData& state = data->states[size_t(current)];
    // Written as a negation so that a NaN speed is turned away along with a negative one. Running
    // backwards could leave the end of the clip and change the pose; a speed of zero may be held.
    if (!(playbackSpeed * state.speed >= 0)) return;
    if (state.animation.empty()) {  // shows nothing: only its time moves
        HoldUpdates();
        return;
    }
    static AnimatorClipTarget::HoldWatches watched;  // reused: one hold at a time
    watched.placed.clear();
    watched.hierarchies.clear();
    // One target that cannot name what it depends on is enough to keep the updates running, so all
    // are asked before HoldUpdates is called.
    for (const AnimatorClipTarget* target : clipTargets)
        if (!target->WatchedWhileHeld(watched)) return;
    HoldUpdates();
    ResumeOnComponentsChange(gameObject());
    for (const Transform* t : watched.placed) ResumeOnChange(*t);
    for (const Transform* t : watched.hierarchies) ResumeOnHierarchyChange(*t);
}

// Must run while the state and speed of the skipped updates are still in place, because TimeAfter
// reads both.
void Animator::OnUpdatesResumed(std::span<const float> skippedDeltaTimes) {
    for (float seconds : skippedDeltaTimes) stateTime = TimeAfter(stateTime, seconds);
}

Animator::Held Animator::AdvanceHeld(float seconds) {
    // A state no transition can leave yet, that no behaviour hears and whose clip shows
    // nothing new, or only takes the time: its time moves, and the targets that follow
    // it are told it as ApplyClip would tell them.
    if (!entered || !transitionsSettled || !behaviours[size_t(current)].empty()) return Held::no;
    const AnimatorStateData& state = data->states[size_t(current)];
    const float next = TimeAfter(stateTime, seconds);
    bool following = false;
    if (!state.animation.empty()) {
        // A stale target list is left for Play, whose ApplyClip gathers it again.
        if (clipTargetsVersion != gameObject().componentsVersion()) return Held::no;
        for (AnimatorClipTarget* target : clipTargets) {
            if (target->HoldsAnimatorClip(state.animation, next, state.loop)) continue;
            // A target told the time before a later one says no is told it again by Play.
            if (!target->FollowAnimatorClip(state.animation, next, state.loop)) return Held::no;
            following = true;
        }
    }
    // Stored only after every target has agreed; on an earlier return Play adds the same seconds
    // itself, so they are not counted twice.
    stateTime = next;
    return following ? Held::following : Held::still;
}

// Skipped frames are settled first, so these seconds are added on top of them. Unlike Update, this
// does not start a hold when nothing new is shown.
void Animator::Advance(float seconds) {
    ResumeUpdates();
    if (!data || current < 0 || AdvanceHeld(seconds) != Held::no) return;
    Play(seconds);
}

void Animator::Play(float seconds) {
    // A behaviour may swap the controller: where behaviours run, the one before is held
    // so that a swap is seen (a swap by a clip's target ends the update after the exit).
    const AnimatorController* const before = data.get();
    if (!entered) {
        // The copy keeps the old controller alive through the callbacks, so its address cannot be
        // reused and the comparison afterwards is sure to notice a swap to another one.
        const auto keep = data;
        Enter(current);
        if (data != keep) return;
    }
    stateTime = TimeAfter(stateTime, seconds);
    // The state hears its time before it may be left, so the update that reaches the
    // end of a play is told even when an exit time leaves the state at that end.
    if (!behaviours[size_t(current)].empty()) {
        const auto keep = data;
        auto info = GetCurrentAnimatorStateInfo();
        ForEachBehaviour(current, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info); });
        if (data != keep) return;
    }
    ApplyClip();  // also the last pose of a state that is left now
    const int t = transitionsSettled ? -1 : FindTransition();
    // Only an untimed state may be settled. A timed one has to be searched on each update, since
    // its exit time can be reached without a parameter changing.
    if (t < 0) transitionsSettled = size_t(current) < layout->stateTimed.size() && !layout->stateTimed[size_t(current)];
    if (t >= 0) {
        const auto keep = data;
        const Transition& transition = layout->transitions[size_t(t)];
        // Triggers are consumed before Exit and Enter, so one that a behaviour sets again in its
        // callback survives for a later transition. The index is valid here, as ConditionsHold
        // refuses a condition whose parameter is -1.
        for (auto& c : transition.conditions)
            if (data->parameters[size_t(c.parameter)].type == AnimatorParameterType::trigger) SetValue(c.parameter, 0);
        // Copied out because a behaviour called by Exit may replace the layout that `transition`
        // belongs to.
        int next = transition.to;
        Exit();
        if (data != keep || keep.get() != before) return;
        Enter(next);
        if (data != keep) return;
        // Shows the new state's pose at time 0 within the same update. Time beyond the exit point
        // is not carried over: leaving at 1.05 seconds for an exit at 1 still starts the next
        // state at 0.
        ApplyClip();
    }
}

}  // namespace Platform
