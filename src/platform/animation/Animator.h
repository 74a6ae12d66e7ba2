#pragma once
// Plays an animator state machine (AnimatorController) on a scene object. Each frame it
// advances the current state by the scaled frame time times `speed` and the state's
// speed, tells the state's behaviours (OnStateUpdate), takes at most one transition
// whose conditions hold (transitions from "any" first, then the current state's, in
// authored order; OnStateExit, then OnStateEnter of the next state at time 0), and
// shows the state's clip on the object's clip targets (a skeleton animation).
// Transitions are immediate: states do not blend.
//
// A trigger stays set until a transition that tests it runs, or until ResetTrigger; so
// a trigger set while no transition wants it fires the first transition that does.
// Setting a parameter the controller lacks, or one of another type, logs a warning and
// changes nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/Component.h"

namespace Platform {

class AnimatorClipTarget;

class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }
    ~Animator() override;

    // Takes the state machine: parameters at their defaults, behaviours made, the
    // default state entered at the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return data.get(); }

    static int32_t StringToHash(std::string_view name);

    // By name or by the name's hash (StringToHash, computed once by callers).
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    // Whether a trigger is set and not consumed yet.
    bool IsTriggerSet(std::string_view name) const;

    bool HasParameter(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const;

    // Authored in scene files: the controller by resource path, taken at Awake when
    // none is set (a state table written in the file, the "controller" field, is set
    // when the file is read and wins over it).
    std::string controllerAsset;

    float speed() const { return playbackSpeed; }
    void SetSpeed(float value);

    // One update by that many seconds of its own (times `speed`), outside the frame's;
    // the frame's update is Advance(Time::deltaTime()).
    void Advance(float seconds);

    // The state the animator is in (the default state before the first update).
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // Adds a behaviour made in code to a state; throws AnimatorControllerError for an
    // unknown state.
    void AddStateBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (auto& list : behaviours)
            for (auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
        return found;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnUpdatesResumed(std::span<const float> skippedDeltaTimes) override;

private:
    // The parameter's index, or -1 after a warning naming it (or its hash).
    int ParameterIndex(int32_t id, AnimatorParameterType type, const char* operation,
                       std::string_view name = {}) const;
    // A transition with its states and parameters looked up once, when the controller is taken.
    static constexpr int anyState = -1;
    struct Condition {
        int parameter = -1;  // -1: the controller has no such parameter
        AnimatorConditionMode mode = AnimatorConditionMode::ifTrue;
        float threshold = 0;
    };
    struct Transition {
        int from = anyState;
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        // Parameters (of the first 64) that an "if" condition needs non-zero: while one of
        // them is zero the transition cannot run, without its conditions being read.
        std::uint64_t needsSet = 0;
    };
    bool ConditionsHold(const Transition& t) const;
    int FindTransition() const;
    // Takes a parameter's new value; a change may open a transition.
    void SetValue(int index, float value);
    void Enter(int state);
    void Exit();
    void ApplyClip();
    // Moves only the time of a state that shows nothing new, or whose targets only take
    // the time (see Advance, AnimatorClipTarget::FollowsAnimatorClip); no, and nothing
    // done, for any other.
    enum class Held { no, still, following };
    Held AdvanceHeld(float seconds);
    // After a held update: leaves out the updates to come while nothing could end the
    // hold but the time going on (see HoldUpdates), watching what could.
    void HoldWhileStill();
    // The current state's time after that many seconds more (the one sum every update makes).
    float TimeAfter(float time, float seconds) const {
        return time + seconds * playbackSpeed * data->states[size_t(current)].speed;
    }
    // The current state's time, the updates left out while held counted in.
    float CurrentTime() const;
    // The rest of an update, kept out of line so that a held state's stays short.
    [[gnu::noinline]] void Play(float seconds);
    template <class F> void ForEachBehaviour(int state, F&& call);
    // The current state's time in plays (current >= 0).
    float NormalizedTime() const { return NormalizedTime(stateTime); }
    float NormalizedTime(float time) const;

    // What follows from the controller alone, worked out once a controller and shared by
    // the animators that play it.
    struct Layout;
    static std::shared_ptr<const Layout> LayoutOf(const std::shared_ptr<const AnimatorController>& controller);

    std::shared_ptr<const AnimatorController> data;
    std::shared_ptr<const Layout> layout;  // null without a controller
    std::vector<float> values;             // by parameter index
    std::uint64_t valuesSet = 0;           // bit i: values[i] != 0, for the first 64
    // No transition could leave the current state with the parameters as they are:
    // until a parameter or the state changes, and unless the state is timed, none can.
    bool transitionsSettled = false;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // by state
    float playbackSpeed = 1;
    int current = -1;
    bool entered = false;
    float stateTime = 0;  // seconds in the current state, at its speed
    // The object's clip targets, kept while its components stay the same.
    std::vector<AnimatorClipTarget*> clipTargets;
    std::optional<std::uint32_t> clipTargetsVersion;
};

}  // namespace Platform
