#pragma once
// A behaviour attached to an animator state, told when the animator enters the state,
// on each animator update while in it (with its normalized time), and when it leaves.
// Each animator makes its own instances of the behaviours its controller names.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float length = 0;          // seconds of one play at speed 1
    bool loop = false;
    float normalizedTime = 0;  // plays so far: 1 at the end of the first play, and on

    bool IsName(std::string_view n) const { return name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

// Makes behaviours by the type names the controller data uses. Types register once
// (the game registers its own at start); an unknown type is an error when an animator
// takes the controller.
class StateMachineBehaviourRegistry {
public:
    using Fields = std::map<std::string, std::string>;
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Fields&)>;

    static void Add(std::string type, Factory factory);
    static bool Has(std::string_view type);
    // Throws AnimatorControllerError for an unknown type.
    static std::unique_ptr<StateMachineBehaviour> Make(std::string_view type, const Fields& fields);
};

}  // namespace Platform
