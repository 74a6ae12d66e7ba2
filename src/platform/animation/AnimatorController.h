#pragma once
// An animator state machine as data: parameters, states (clip length, loop, tag, the
// clip they play on the animator's targets, the behaviours told about them) and
// transitions on triggers, bools, ints and floats, or at an exit time.
//
// The authored form is JSON:
//
//   {"parameters": [{"name": "Open", "type": "trigger"}, {"name": "working", "type": "bool"}],
//    "defaultState": "Closed",
//    "states": [{"name": "Closed", "duration": 0.5, "loop": true, "tag": "idle",
//                "animation": "closed", "behaviours": [{"type": "StateMachineExitTrigger", "tag": "closed"}]}],
//    "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
//                    {"from": "Opening", "to": "Open", "exitTime": 1},
//                    {"from": "any", "to": "Closed", "conditions": [{"parameter": "working", "mode": "ifNot"}]}]}
//
// Parameter types: "trigger", "bool", "int", "float". Condition modes: "if", "ifNot"
// (triggers and bools), "equals", "notEqual", "greater", "less" (ints and floats, with
// "threshold").
//
// The same record may stand in a scene file or template as the Animator's "controller"
// field, so a template holds its state table itself instead of naming a resource.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class SceneFileValue;

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AnimatorParameterType { trigger, boolean, integer, number };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::trigger;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { ifTrue, ifNot, equals, notEqual, greater, less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::ifTrue;
    float threshold = 0;
};

// A behaviour attached to a state: its type name and its text fields.
struct StateBehaviourSpec {
    std::string type;
    std::map<std::string, std::string> fields;
};

struct AnimatorStateData {
    std::string name;
    std::string tag;
    float duration = 1;  // seconds of one play of the clip
    bool loop = false;
    float speed = 1;
    std::string animation;  // the clip played on the targets; empty plays none
    std::vector<StateBehaviourSpec> behaviours;
};

struct AnimatorTransitionData {
    std::string from;  // a state's name, or "any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalized time of the state from which the transition may run
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
    std::string defaultState;  // the first state when empty

    // Index of a state by name; -1 when there is none.
    int FindState(std::string_view name) const;
    // Checks references between states, transitions and parameters; throws
    // AnimatorControllerError naming the first fault.
    void Validate() const;

    static AnimatorController Parse(std::string_view json, std::string_view sourceName = "controller");
    // The record of a scene file's field.
    static AnimatorController FromSceneValue(const SceneFileValue& value, std::string_view sourceName = "controller");
    // Loaded by resource path (Platform::Resources), read once and kept.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
};

}  // namespace Platform
