/*
 * Runs animators on a small door controller and checks their states, their pending triggers and
 * what their clips do to scene objects. The pump moves time by 0.1 s a frame unless a test sets
 * another step, so expected states come from counting frames: Opening lasts 0.5 s and ends on the
 * fifth frame after its entry. Tests of the clip player alone call ApplyAnimatorClip with a time
 * of their choice and need no animator. The later tests join the two and count how often an
 * animator whose clip already holds still asks its targets.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorClipTarget.h"
#include "platform/animation/ObjectClipPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

using namespace Platform;

namespace {

// A door: opens on "Open", closes on "Close", works while "working" is set, breaks
// from anywhere when "damage" goes above 2.
constexpr const char* doorController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                 {"name": "working", "type": "bool"}, {"name": "damage", "type": "int"}],
  "defaultState": "Closed",
  "states": [
    {"name": "Closed", "duration": 1, "loop": true, "tag": "idle", "animation": "closed"},
    {"name": "Opening", "duration": 0.5, "animation": "opening"},
    {"name": "Open", "duration": 1, "loop": true, "tag": "idle", "animation": "open"},
    {"name": "Closing", "duration": 0.5, "animation": "closing"},
    {"name": "Working", "duration": 1, "loop": true, "animation": "working"},
    {"name": "Broken", "duration": 1, "loop": true}
  ],
  "transitions": [
    {"from": "any", "to": "Broken", "conditions": [{"parameter": "damage", "mode": "greater", "threshold": 2}]},
    {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "if"}]},
    {"from": "Opening", "to": "Open", "exitTime": 1},
    {"from": "Open", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "if"}]},
    {"from": "Closing", "to": "Closed", "exitTime": 1},
    {"from": "Closed", "to": "Working", "conditions": [{"parameter": "working", "mode": "if"}]},
    {"from": "Working", "to": "Closed", "conditions": [{"parameter": "working", "mode": "ifNot"}]}
  ]
})";

// Adds a ready-made door and a short way to read its state name to the runtime fixture, which
// brings the frame pump.
class AnimatorTest : public RuntimeTest {
protected:
    // Parses a new controller on each call, so two doors made here share nothing. The Animator
    // belongs to its GameObject, and the reference is good only as long as that object lives.
    Animator& MakeDoor() {
        auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(doorController, "door"));
        return *GameObject::Create("Door")->AddComponent<Animator>(controller);
    }
    static std::string State(const Animator& a) { return a.GetCurrentAnimatorStateInfo().name; }
};

// Plays one door through all the rows in turn: each row starts in the state, and with the
// parameters and pending triggers, that the row before left. A row added or moved changes what the
// later ones must expect.
TEST_F(AnimatorTest, TransitionsFollowTriggersBoolsIntsAndExitTimes) {
    struct Step {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // door as their argument.
        void (*act)(Animator&);
        int frames;
        const char* state;
    };
    // Two frame counts need tracing. After "closing", five frames finish Closing and the sixth
    // lets the kept Open trigger start Opening. In "back to closed", five frames finish Opening,
    // one takes the waiting Close, and five finish Closing, which makes 11.
    const Step steps[] = {
        {"starts in the default state", [](Animator&) {}, 1, "Closed"},
        {"a trigger starts the opening", [](Animator& a) { a.SetTrigger("Open"); }, 1, "Opening"},
        {"the opening plays to its end", [](Animator&) {}, 4, "Opening"},
        {"then the exit time moves on", [](Animator&) {}, 1, "Open"},
        {"a trigger the state does not test is kept", [](Animator& a) { a.SetTrigger("Open"); }, 3, "Open"},
        {"closing", [](Animator& a) { a.SetTrigger("Close"); }, 1, "Closing"},
        {"closed again, and the kept Open fires", [](Animator&) {}, 6, "Opening"},
        {"back to closed", [](Animator& a) { a.SetTrigger("Close"); }, 11, "Closed"},
        {"a bool holds a state", [](Animator& a) { a.SetBool("working", true); }, 3, "Working"},
        {"and lets it go", [](Animator& a) { a.SetBool("working", false); }, 1, "Closed"},
        {"an int at the threshold does nothing", [](Animator& a) { a.SetInteger("damage", 2); }, 1, "Closed"},
        {"above it, any state breaks", [](Animator& a) { a.SetInteger("damage", 3); }, 1, "Broken"},
        {"and the any-state transition does not re-enter", [](Animator&) {}, 3, "Broken"},
    };
    Animator& door = MakeDoor();
    for (const Step& s : steps) {
        s.act(door);
        pump.Frames(s.frames);
        EXPECT_EQ(State(door), s.state) << s.what;
    }
    // Both triggers were consumed by the transitions they opened; one still set here would fire on
    // a later visit to its state.
    EXPECT_FALSE(door.IsTriggerSet("Open"));
    EXPECT_FALSE(door.IsTriggerSet("Close"));
}

// The rule of a wrapper that keeps one pending trigger: each new trigger first resets
// the one set before, so a trigger not consumed yet is cancelled by the next.
struct OnePendingTrigger {
    Animator& animator;
    std::string last;
    // The name in last stays after its trigger was consumed, so the reset may hit a trigger that
    // is no longer set; that changes nothing. An empty name means that none was set yet.
    void Set(const std::string& trigger) {
        if (!last.empty()) animator.ResetTrigger(last);
        animator.SetTrigger(trigger);
        last = trigger;
    }
};

// Contrasts with the kept trigger in the table test above: there an unused Open waited for its
// state, here the wrapper withdraws it first.
TEST_F(AnimatorTest, ResettingTheLastTriggerLeavesOnlyTheNewOnePending) {
    Animator& door = MakeDoor();
    pump.Frames(1);
    OnePendingTrigger wrapper{door, {}};
    wrapper.Set("Close");  // not wanted by Closed: it would wait for the door to be open
    wrapper.Set("Open");   // ...but the next trigger cancels it
    EXPECT_FALSE(door.IsTriggerSet("Close"));
    pump.Frames(1);
    EXPECT_EQ(State(door), "Opening");
    // Five frames finish Opening and five more are spent in Open. A Close left pending would have
    // moved the door to Closing on the sixth.
    pump.Frames(10);
    EXPECT_EQ(State(door), "Open") << "no stale Close closes the door";

    // Several triggers in one frame end in the last one.
    wrapper.Set("Open");
    // Withdraws the Open set just before, so one trigger is pending when the frame runs.
    wrapper.Set("Close");
    pump.Frames(1);
    EXPECT_EQ(State(door), "Closing");
    // Closing ends after five frames; the other five would show a leftover Open, as it would start
    // Opening on the sixth.
    pump.Frames(10);
    EXPECT_EQ(State(door), "Closed");
    EXPECT_FALSE(door.IsTriggerSet("Open"));
}

// The controller is shared and const, so parameter values, pending triggers and the current state
// have to live in each Animator. Setting one door must leave its siblings as they were.
TEST_F(AnimatorTest, DoorsOfOneControllerEachKeepTheirOwnParametersAndState) {
    auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(doorController, "door"));
    Animator& first = *GameObject::Create("First")->AddComponent<Animator>(controller);
    Animator& second = *GameObject::Create("Second")->AddComponent<Animator>(controller);
    pump.Frames(1);
    first.SetTrigger("Open");
    second.SetBool("working", true);
    pump.Frames(1);
    EXPECT_EQ(State(first), "Opening");
    EXPECT_EQ(State(second), "Working");
    EXPECT_FALSE(second.IsTriggerSet("Open"));
    // One that takes the controller later starts afresh: the default state and values.
    Animator& third = *GameObject::Create("Third")->AddComponent<Animator>(controller);
    pump.Frames(1);
    EXPECT_EQ(State(third), "Closed");
    EXPECT_FALSE(third.GetBool("working"));
}

// Speed multiplies the frame time before it is added to the state's time.
TEST_F(AnimatorTest, SpeedScalesTheStateTime) {
    Animator& door = MakeDoor();
    door.SetTrigger("Open");
    pump.Frames(1);  // entered Opening, no time in it yet
    // At speed 0 the state's time stands still, so even 20 frames, four times the length of
    // Opening, do not reach its exit time.
    door.SetSpeed(0);
    pump.Frames(20);
    EXPECT_EQ(State(door), "Opening");
    EXPECT_FLOAT_EQ(door.GetCurrentAnimatorStateInfo().normalizedTime, 0);
    // Two frames of 0.1 s at speed 2 make 0.4 s, which is 0.8 of the 0.5 s state. The third frame
    // passes 1 and takes the exit.
    door.SetSpeed(2);
    pump.Frames(2);
    EXPECT_NEAR(door.GetCurrentAnimatorStateInfo().normalizedTime, 0.8f, 1e-5);
    pump.Frames(1);
    EXPECT_EQ(State(door), "Open");
}

// "if" conditions whose parameter starts set, is set, is set again after a reset, or
// stands past the first 64 parameters.
TEST_F(AnimatorTest, IfConditionsSeeDefaultsResetsAndParametersPastTheSixtyFourth) {
    // The bool takes index 0 and the triggers p1 to p69 the indices after it, so p66 lies past the
    // first 64 while p2 lies within them.
    std::string parameters = R"({"name": "lit", "type": "bool", "default": true})";
    for (int i = 1; i < 70; ++i) parameters += fmt::format(R"(, {{"name": "p{}", "type": "trigger"}})", i);
    // Doubled braces are fmt's way to write a literal brace; the single pair takes the parameter
    // list built above.
    const std::string json = fmt::format(R"({{
      "parameters": [{}],
      "states": [{{"name": "Dark"}}, {{"name": "Lit"}}, {{"name": "Far"}}, {{"name": "Near"}}],
      "transitions": [
        {{"from": "Dark", "to": "Lit", "conditions": [{{"parameter": "lit", "mode": "if"}}]}},
        {{"from": "Lit", "to": "Far", "conditions": [{{"parameter": "p66", "mode": "if"}}, {{"parameter": "lit", "mode": "if"}}]}},
        {{"from": "any", "to": "Near", "conditions": [{{"parameter": "p2", "mode": "if"}}, {{"parameter": "lit", "mode": "if"}}]}},
        {{"from": "Near", "to": "Dark", "conditions": [{{"parameter": "lit", "mode": "ifNot"}}]}}
      ]}})",
                                         parameters);
    auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(json, "lamp"));
    Animator& lamp = *GameObject::Create("Lamp")->AddComponent<Animator>(controller);
    // No default state is named, and the lamp starts in Dark, the first one listed; the bool's
    // default then takes it to Lit.
    pump.Frames(2);
    EXPECT_EQ(State(lamp), "Lit") << "a bool that starts set holds";
    lamp.SetTrigger("p66");
    pump.Frames(1);
    EXPECT_EQ(State(lamp), "Far") << "a trigger past the 64th";
    // The any-state transition needs p2 and lit together. With lit off, p2 stays pending and is
    // not used up by the failed test.
    lamp.SetBool("lit", false);
    lamp.SetTrigger("p2");
    pump.Frames(2);
    EXPECT_EQ(State(lamp), "Far") << "a reset bool no longer holds";
    // Nothing sets p2 again, so reaching Near proves that the trigger outlived the frames in which
    // the other condition failed.
    lamp.SetBool("lit", true);
    pump.Frames(1);
    EXPECT_EQ(State(lamp), "Near") << "set again, it holds with the kept trigger";
}

// Names are case-sensitive, and the parameters keep the order of the JSON, which puts damage at
// index 3.
TEST_F(AnimatorTest, ParametersAreKnownByNameAndHashAndWrongOnesOnlyWarn) {
    Animator& door = MakeDoor();
    EXPECT_TRUE(door.HasParameter("working"));
    EXPECT_FALSE(door.HasParameter("Working"));
    ASSERT_EQ(door.parameters().size(), 4u);
    EXPECT_EQ(door.parameters()[3].type, AnimatorParameterType::integer);

    // The hash stands in for the name in each setter and getter call; the value is set by hash and
    // read by name to show that both reach the same parameter.
    static const int32_t damage = Animator::StringToHash("damage");
    door.SetInteger(damage, 5);
    EXPECT_EQ(door.GetInteger("damage"), 5);

    // Starts capturing after the valid calls, so the two warnings counted below come from the two
    // wrong calls alone. Neither of them throws, and damage keeps its 5.
    LogCapture log;
    door.SetBool("damage", true);  // an int, not a bool
    door.SetTrigger("Explode");
    EXPECT_EQ(door.GetInteger("damage"), 5);
    ASSERT_EQ(log.Lines(LogLevel::warning).size(), 2u);
    EXPECT_TRUE(log.Contains("SetBool: parameter \"damage\" has another type"));
    EXPECT_TRUE(log.Contains("SetTrigger: parameter \"Explode\" does not exist on \"Door\""));
}

// Writes down each callback with the state's time. The first frame enters at 0, the next five
// update in steps of 0.1 / 0.5 = 0.2, and the exit comes in the same frame as the update that
// reaches 1. The seventh frame must add nothing.
TEST_F(AnimatorTest, BehavioursHearEnterUpdateAndExitWithNormalizedTime) {
    struct Journal : StateMachineBehaviour {
        // Points at the test's own vector, because the journal itself is handed over to the
        // animator.
        std::vector<std::string>* lines = nullptr;
        void Note(const char* what, const AnimatorStateInfo& s) {
            char buffer[64];
            // Rounding to one decimal hides the float error of the added steps; snprintf cuts a
            // line that does not fit the buffer and never writes past it.
            std::snprintf(buffer, sizeof buffer, "%s %s %.1f", what, s.name.c_str(), s.normalizedTime);
            lines->push_back(buffer);
        }
        void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { Note("enter", s); }
        void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { Note("update", s); }
        void OnStateExit(Animator&, const AnimatorStateInfo& s) override { Note("exit", s); }
    };
    Animator& door = MakeDoor();
    std::vector<std::string> lines;
    auto journal = std::make_unique<Journal>();
    // Has to be set before the move below, after which the test no longer holds the journal.
    journal->lines = &lines;
    door.AddStateBehaviour("Opening", std::move(journal));
    door.SetTrigger("Open");
    pump.Frames(7);
    EXPECT_EQ(lines, (std::vector<std::string>{"enter Opening 0.0", "update Opening 0.2", "update Opening 0.4",
                                               "update Opening 0.6", "update Opening 0.8", "update Opening 1.0",
                                               "exit Opening 1.0"}));
    // The refused journal has no lines to write to; that does no harm, since it is never attached
    // and so never called.
    EXPECT_THROW(door.AddStateBehaviour("Nowhere", std::make_unique<Journal>()), AnimatorControllerError);
}

// The door's controller is held by its animator alone: a behaviour that swaps it ends
// the update there (the old one is gone after it), and the animator goes on in the
// new controller, even one with fewer states than the state it was in.
TEST_F(AnimatorTest, ABehaviourThatSwapsTheControllerEndsTheUpdateAndTheNewOneRuns) {
    // Swaps the animator's controller from inside the callback named by when, once.
    struct Swap : StateMachineBehaviour {
        std::string when;
        std::shared_ptr<const AnimatorController> next;
        std::vector<std::string>* heard = nullptr;
        // Notes the call before the swap, so the callback that swaps is the last one heard. The
        // exchange empties next, which hands over the last reference held here and keeps a second
        // call from swapping again.
        void Hear(Animator& a, const char* now) {
            heard->push_back(now);
            if (when == now && next) a.SetController(std::exchange(next, nullptr));
        }
        void OnStateEnter(Animator& a, const AnimatorStateInfo&) override { Hear(a, "enter"); }
        void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override { Hear(a, "update"); }
        void OnStateExit(Animator& a, const AnimatorStateInfo&) override { Hear(a, "exit"); }
    };
    struct Case {
        const char* when;
        std::vector<std::string> heard;
    };
    // What each swap lets through: "enter" stops at once, "update" after the first update, and
    // "exit" only after the five updates that Opening takes.
    const Case cases[] = {
        {"enter", {"enter"}},
        {"update", {"enter", "update"}},
        {"exit", {"enter", "update", "update", "update", "update", "update", "exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // A new door for each case, since the one before now runs the other controller.
        Animator& door = MakeDoor();
        std::vector<std::string> heard;
        auto swap = std::make_unique<Swap>();
        swap->when = c.when;
        swap->next = std::make_shared<const AnimatorController>(AnimatorController::Parse(
            R"({"states": [{"name": "Still", "duration": 1, "loop": true}]})", "still"));
        swap->heard = &heard;
        door.AddStateBehaviour("Opening", std::move(swap));
        door.SetTrigger("Open");
        // The longest case needs six frames, one to enter and five to play; the rest would reveal
        // callbacks heard after the swap.
        pump.Frames(8);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(State(door), "Still");
    }
}

// An animator whose state stays put does not look at its transitions again until a
// parameter changes: changes made inside its own update count too, from a behaviour
// or from a clip target, after any number of quiet frames.
TEST_F(AnimatorTest, ParametersSetDuringItsOwnUpdateOpenTransitionsAfterQuietFrames) {
    // Counts the updates of Closed and sets the bool on the fifth, from within the animator's own
    // update.
    struct SetAfter : StateMachineBehaviour {
        int updates = 0;
        void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override {
            if (++updates == 5) a.SetBool("working", true);
        }
    };
    // Does the same from the other side: a clip target that sets damage when it is shown "working"
    // for the fifth time.
    struct BreakOnClip : Component, AnimatorClipTarget {
        Animator* animator = nullptr;
        int shown = 0;
        void ApplyAnimatorClip(const std::string& clip, float, bool) override {
            if (clip == "working" && ++shown == 5) animator->SetInteger("damage", 3);
        }
    };
    Animator& door = MakeDoor();
    door.AddStateBehaviour("Closed", std::make_unique<SetAfter>());
    door.gameObject().AddComponent<BreakOnClip>()->animator = &door;
    // Four updates leave the bool unset. The fifth sets it, and the transition to Working is taken
    // in that same frame.
    pump.Frames(4);
    EXPECT_EQ(State(door), "Closed");
    pump.Frames(1);
    EXPECT_EQ(State(door), "Working") << "the bool set by the state's behaviour";
    // Entering Working already showed its clip once, so three more frames make four; the next one
    // shows it a fifth time, sets damage to 3 and breaks the door at once.
    pump.Frames(3);
    EXPECT_EQ(State(door), "Working");
    pump.Frames(1);
    EXPECT_EQ(State(door), "Broken") << "the int set while the clip was shown";
    // Set and set back between two updates: nothing to take.
    door.SetInteger("damage", 0);
    pump.Frames(1);
    // Toggles the bool and puts it back with no frame between, so the parameters changed but their
    // values did not.
    door.SetBool("working", false);
    door.SetBool("working", true);
    pump.Frames(3);
    EXPECT_EQ(State(door), "Broken");
}

// A clip gets its time in seconds, not as a share of the state: one frame into Opening it is 0.1,
// where the normalized time would be 0.2.
TEST_F(AnimatorTest, TheStateClipIsShownOnTheObjectsTargetsAtTheStateTime) {
    struct ClipProbe : Component, AnimatorClipTarget {
        std::string clip;
        // No clip is shown at a negative time, so -1 stands for not shown yet.
        float time = -1;
        void ApplyAnimatorClip(const std::string& c, float t, bool) override { clip = c, time = t; }
    };
    Animator& door = MakeDoor();
    auto* probe = door.gameObject().AddComponent<ClipProbe>();
    pump.Frames(3);
    EXPECT_EQ(probe->clip, "closed");
    EXPECT_NEAR(probe->time, 0.3f, 1e-5);
    door.SetTrigger("Open");
    pump.Frames(2);
    EXPECT_EQ(probe->clip, "opening");
    EXPECT_NEAR(probe->time, 0.1f, 1e-5);
}

// Each case pairs a faulty controller with a piece of the message it must raise, so a refusal for
// some other reason fails too. The last one is JSON that breaks off, where the message has to name
// the controller.
TEST_F(AnimatorTest, FaultyControllersAreRefusedWithTheFault) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"states": []})", "no states"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "go"}]}]})", "unknown parameter \"go\""},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "n", "mode": "if"}]}]})",
         "does not fit"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "neither conditions"},
        {R"({"parameters": [{"name": "x", "type": "vector"}], "states": [{"name": "A"}]})", "unknown parameter type"},
        {R"({"states": [{"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]})", "unknown state behaviour"},
        {R"({"states": )", "door"},
    };
    for (const Case& c : cases) {
        // Both Parse and SetController stand inside the try, so a fault counts whichever of the
        // two reports it. Getting past them is the failure.
        try {
            auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(c.json, "door"));
            Animator probe;
            probe.SetController(controller);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AnimatorControllerError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

TEST_F(AnimatorTest, PlainObjectsFollowTheStateClipThroughAnObjectClipPlayer) {
    // The curve for "Nowhere" names no object under the door; the player has to pass over it and
    // still show the others.
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "opening", "curves": [
            {"path": "Leaf", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
            {"path": "Leaf/Lamp", "property": "active", "keys": [[0, 0], [0.2, 1]]},
            {"path": "Nowhere", "property": "x", "keys": [[0, 5]]}]},
        {"name": "closed", "curves": [{"path": "Leaf", "property": "scaleX", "keys": [[0, 1], [1, 3]]}]}]})"));
    Animator& door = MakeDoor();
    auto* leaf = GameObject::Create("Leaf", &door.transform());
    auto* lamp = GameObject::Create("Lamp", &leaf->transform());
    door.gameObject().AddComponent<ObjectClipPlayer>(clips);

    // After 1.5 s the looping clip stands at 0.5 s, halfway from scale 1 to 3, which gives 2.
    pump.Frames(15);  // "closed" loops over its 1 s
    EXPECT_NEAR(leaf->transform().localScale().x, 2, 1e-4);
    door.SetTrigger("Open");
    // This frame enters Opening and shows its clip at time 0 already: the lamp, which "closed"
    // does not touch, is switched off.
    pump.Frames(1);
    EXPECT_FALSE(lamp->activeSelf());
    // At 0.2 s the leaf has turned 90 * 0.2 / 0.5 = 36 degrees, and the lamp reaches the key that
    // switches it on.
    pump.Frames(2);
    EXPECT_NEAR(leaf->transform().localRotationZ(), 36, 1e-3);
    EXPECT_TRUE(lamp->activeSelf());
    pump.Frames(3);  // the last update of "opening" shows its end, then the door is open
    EXPECT_NEAR(leaf->transform().localRotationZ(), 90, 1e-3);
    EXPECT_EQ(State(door), "Open");

    // An unknown property is refused when the clips are parsed, unlike an unknown path, which can
    // only be judged against a hierarchy.
    EXPECT_THROW(ObjectClips::Parse(R"({"clips": [{"name": "a", "curves": [{"property": "colour", "keys": [[0, 1]]}]}]})"),
                 AnimatorControllerError);
}

// The player keeps the objects its curves name between frames; each change of the
// hierarchy sends it looking again, so it moves what the path names now.
TEST_F(AnimatorTest, AClipPlayerFollowsTheObjectThePathNamesAfterTheHierarchyChanges) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "slide", "curves": [{"path": "Arm/Hand", "property": "x", "keys": [[0, 4]]}]}]})"));
    auto* root = GameObject::Create("Root");
    auto* arm = GameObject::Create("Arm", &root->transform());
    auto* hand = GameObject::Create("Hand", &arm->transform());
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);
    // Puts the object at 0 first, so a 4 left by an earlier call cannot pass for a new one; only
    // an object the player writes to now ends at 4.
    auto shownOn = [&](GameObject* object) {
        object->transform().SetLocalPosition({0, 0, 0});
        player->ApplyAnimatorClip("slide", 0, false);
        return object->transform().localPosition().x == 4;
    };
    ASSERT_TRUE(shownOn(hand));

    // After the rename nothing under Arm is called Hand, so the object found earlier must be let
    // go although it still exists.
    hand->SetName("Palm");
    auto* other = GameObject::Create("Other", &arm->transform());
    EXPECT_FALSE(shownOn(hand)) << "renamed";
    other->SetName("Hand");
    EXPECT_TRUE(shownOn(other)) << "another object took the name";

    // Two children of Arm now have the name. Sibling order decides, so the hand must be moved to
    // the front to win.
    hand->SetName("Hand");
    hand->transform().SetAsFirstSibling();
    EXPECT_TRUE(shownOn(hand)) << "the first child of the name, after a reorder";

    auto* otherArm = GameObject::Create("OtherArm", &root->transform());
    hand->transform().SetParent(&otherArm->transform());
    EXPECT_TRUE(shownOn(other)) << "the first one moved away";

    // Destroy takes effect with the frame pumped next. The other hand is still under OtherArm, so
    // the path then names nothing.
    GameObject::Destroy(other);
    pump.Frames(1);
    // Checks that a path found only in part does not fall back on its parent: Arm exists but must
    // not move.
    arm->transform().SetLocalPosition({0, 0, 0});
    player->ApplyAnimatorClip("slide", 0, false);
    EXPECT_EQ(arm->transform().localPosition().x, 0) << "nothing named, nothing moved";
    hand->transform().SetParent(&arm->transform());
    EXPECT_TRUE(shownOn(hand)) << "back in its place";
}

// What the player found stays found across changes elsewhere, and is looked for again
// when something between its object and the target moves, is renamed or is destroyed
// (the destroyed target is never touched again).
TEST_F(AnimatorTest, AClipPlayerLetsGoOfATargetWhoseBranchLeavesIt) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "slide", "curves": [{"path": "Arm/Hand", "property": "x", "keys": [[0, 4]]}]}]})"));
    // Two separate trees: the player sits on Root, and Shelf is where branches are moved out of
    // its reach.
    auto* root = GameObject::Create("Root");
    auto* shelf = GameObject::Create("Shelf");
    auto* arm = GameObject::Create("Arm", &root->transform());
    auto* hand = GameObject::Create("Hand", &arm->transform());
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);
    auto shownOn = [&](GameObject* object) {
        object->transform().SetLocalPosition({0, 0, 0});
        player->ApplyAnimatorClip("slide", 0, false);
        return object->transform().localPosition().x == 4;
    };
    ASSERT_TRUE(shownOn(hand));
    // Uses both names of the path, yet outside the player's tree, so the target already found must
    // remain the target.
    auto* spare = GameObject::Create("Hand", &shelf->transform());
    spare->SetName("Arm");
    EXPECT_TRUE(shownOn(hand)) << "changes in another tree";

    // The hand itself is not touched; only its parent moves, so the player has to notice changes
    // above its target too.
    arm->transform().SetParent(&shelf->transform());
    EXPECT_FALSE(shownOn(hand)) << "its branch moved to another tree";
    // The foot is named Hand from the start, but its parent is not yet Arm; the rename of the
    // parent alone completes the path.
    auto* leg = GameObject::Create("Leg", &root->transform());
    auto* foot = GameObject::Create("Hand", &leg->transform());
    leg->SetName("Arm");
    EXPECT_TRUE(shownOn(foot)) << "a branch between them renamed";

    // Removes the current target together with its parent. The new pair is built outside Root, so
    // the next call finds no target at all.
    GameObject::Destroy(leg);
    pump.Frames(1);
    auto* newArm = GameObject::Create("Arm");
    auto* newHand = GameObject::Create("Hand", &newArm->transform());
    player->ApplyAnimatorClip("slide", 0, false);  // the destroyed hand is not written to
    newArm->transform().SetParent(&root->transform());
    EXPECT_TRUE(shownOn(newHand)) << "a branch moved in from another tree";

    // The object is gone at once here, with no frame between the destroy and the next call. The
    // first arm, on the shelf since the move above, then returns with its hand.
    GameObject::DestroyImmediate(newArm);
    player->ApplyAnimatorClip("slide", 0, false);
    arm->transform().SetParent(&root->transform());
    EXPECT_TRUE(shownOn(hand)) << "after an immediate destroy";
}

// A clip that only holds objects on or off is shown again after anything switched an
// object on or off, and on the object its path names after the hierarchy changes.
TEST_F(AnimatorTest, AClipThatHoldsObjectsOffPutsThemBackAfterOthersSwitchThem) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "idle", "curves": [{"path": "Lamp", "property": "active", "keys": [[0, 0]]},
                                    {"path": "Sign", "property": "active", "keys": [[0, 1]]}]}]})"));
    auto* root = GameObject::Create("Root");
    auto* lamp = GameObject::Create("Lamp", &root->transform());
    auto* sign = GameObject::Create("Sign", &root->transform());
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);
    // Captures the variables by reference, so when lamp is set to a new object below, the check
    // looks at the new one.
    auto held = [&] { return !lamp->activeSelf() && sign->activeSelf(); };
    // The lamp starts switched on and the sign is switched off here, so the first call has to
    // change both and neither passes by luck.
    sign->SetActive(false);
    player->ApplyAnimatorClip("idle", 0, true);
    ASSERT_TRUE(held());
    player->ApplyAnimatorClip("idle", 1, true);
    ASSERT_TRUE(held());

    lamp->SetActive(true);
    player->ApplyAnimatorClip("idle", 2, true);
    EXPECT_TRUE(held()) << "the lamp switched on by another";
    sign->SetActive(false);
    player->ApplyAnimatorClip("idle", 3, true);
    EXPECT_TRUE(held()) << "the sign switched off by another";

    // The new lamp starts switched on, and the clip's time plays no part, so only the changed name
    // can tell the player to look again.
    lamp->SetName("Old lamp");
    lamp = GameObject::Create("Lamp", &root->transform());
    player->ApplyAnimatorClip("idle", 4, true);
    EXPECT_TRUE(held()) << "a new object took the lamp's name";
}

// A clip that stands still (one key to each curve, or one that does not loop, from its
// end on) puts back what others moved, each property as showing it sets it; before its
// end, or looping, it plays on.
TEST_F(AnimatorTest, AClipStandingStillPutsBackWhatOthersMoved) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "show", "duration": 1, "curves": [
            {"path": "Item", "property": "scaleX", "keys": [[0, 0], [1, 2]]},
            {"path": "Item", "property": "y", "keys": [[0, 0], [1, 5]]},
            {"path": "Item", "property": "rotation", "keys": [[0, 0], [1, 90]]},
            {"path": "Item/Tag", "property": "active", "keys": [[0, 0], [0.5, 1]]}]},
        {"name": "still", "curves": [{"path": "Item", "property": "scaleY", "keys": [[0, 3]]}]}]})"));
    auto* root = GameObject::Create("Root");
    auto* item = GameObject::Create("Item", &root->transform());
    auto* tag = GameObject::Create("Tag", &item->transform());
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);
    Transform& t = item->transform();
    // The last keys of "show". Scale and place must match exactly, as end keys are given without
    // blending; the angle gets a tolerance because it is read back from a rotation.
    auto atEnd = [&] {
        return t.localScale().x == 2 && t.localPosition().y == 5 && std::abs(t.localRotationZ() - 90) < 1e-3f &&
               tag->activeSelf();
    };
    // A quarter of the way the scale is 0.25 * 2 = 0.5, and the tag is still off, since its key
    // comes at 0.5.
    player->ApplyAnimatorClip("show", 0.25f, false);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
    EXPECT_FALSE(tag->activeSelf());
    player->ApplyAnimatorClip("show", 1.5f, false);
    ASSERT_TRUE(atEnd());

    struct Case {
        const char* moved;
        void (*move)(Transform&, GameObject&);
    };
    // Each row disturbs one thing and the clip must restore it. The second one leaves x at the
    // clip's own 2 and changes only y, which "show" does not set; later rows leave the scale
    // alone, so that 4 is still there after the loop.
    const Case cases[] = {
        {"its scale", [](Transform& at, GameObject&) { at.SetLocalScale({7, 1, 1}); }},
        {"its other scale only", [](Transform& at, GameObject&) { at.SetLocalScale({2, 4, 1}); }},
        {"its place", [](Transform& at, GameObject&) { at.SetLocalPosition({0, 1, 0}); }},
        {"its turn", [](Transform& at, GameObject&) { at.SetLocalRotationZ(10); }},
        {"its tag switched off", [](Transform&, GameObject& tagged) { tagged.SetActive(false); }},
    };
    float time = 2;
    for (const Case& c : cases) {
        c.move(t, *tag);
        player->ApplyAnimatorClip("show", time++, false);
        EXPECT_TRUE(atEnd()) << c.moved;
    }
    EXPECT_EQ(t.localScale().y, 4) << "what no curve sets stays as others left it";
    // The same clip played as a loop: 1.25 wraps round to 0.25, so the scale goes back to 0.5 and
    // is not held at its end value.
    player->ApplyAnimatorClip("show", 1.25f, true);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.5f) << "a looping clip past its end";

    // With a single key the time does not matter, so 0 and 9 must both give 3, even in a loop.
    player->ApplyAnimatorClip("still", 0, true);
    ASSERT_EQ(t.localScale().y, 3);
    t.SetLocalScale({1, 8, 1});
    player->ApplyAnimatorClip("still", 9, true);
    EXPECT_EQ(t.localScale().y, 3) << "a clip of one key to each curve, at another time";
}

// An animator whose state no transition leaves yet and whose clip holds objects on or
// off skips its targets while they are as held; it still counts the state's time, puts
// back what others switched, shows its clip on a target added later and leaves on a
// trigger.
TEST_F(AnimatorTest, AHeldStatePutsBackWhatOthersSwitchAndStillCountsItsTime) {
    // Counts how often the clip is shown. It does not override HoldsAnimatorClip, so it never
    // reports the clip as held and must be shown in every frame.
    struct ClipProbe : Component, AnimatorClipTarget {
        int shown = 0;
        void ApplyAnimatorClip(const std::string&, float, bool) override { ++shown; }
    };
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "closed", "curves": [{"path": "Lamp", "property": "active", "keys": [[0, 0]]},
                                      {"path": "Sign", "property": "active", "keys": [[0, 1]]}]}]})"));
    Animator& door = MakeDoor();
    auto* lamp = GameObject::Create("Lamp", &door.transform());
    auto* sign = GameObject::Create("Sign", &door.transform());
    door.gameObject().AddComponent<ObjectClipPlayer>(clips);
    auto held = [&] { return !lamp->activeSelf() && sign->activeSelf(); };
    pump.Frames(3);
    ASSERT_TRUE(held());

    lamp->SetActive(true);
    pump.Frames(1);
    EXPECT_TRUE(held()) << "the lamp switched on by another";
    sign->SetActive(false);
    lamp->SetActive(true);
    pump.Frames(1);
    EXPECT_TRUE(held()) << "both switched by another";
    // Five frames have run since the door was made, 3 + 1 + 1, so 0.5 s of the 1 s state have
    // passed, whether or not the clip was applied in each.
    EXPECT_NEAR(door.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5) << "the state's time while held";

    // Added while the state is already held: the animator must notice the new target and show it
    // the clip in both frames.
    auto* probe = door.gameObject().AddComponent<ClipProbe>();
    pump.Frames(2);
    EXPECT_EQ(probe->shown, 2) << "a target added later";
    lamp->SetName("Old lamp");
    lamp = GameObject::Create("Lamp", &door.transform());
    pump.Frames(1);
    EXPECT_TRUE(held()) << "a new object took the lamp's name";

    // The held state must still react to a trigger within one frame, as an animator that updates
    // all the time does.
    door.SetTrigger("Open");
    pump.Frames(1);
    EXPECT_EQ(State(door), "Opening");
}

// A clip target that always holds and counts how often the animator asks: an animator
// that has stopped updating while held asks no more.
struct AskedTarget : Component, AnimatorClipTarget {
    // Mutable because HoldsAnimatorClip is const and still has to count its calls.
    mutable int asked = 0;
    void ApplyAnimatorClip(const std::string&, float, bool) override {}
    bool HoldsAnimatorClip(const std::string&, float, bool) const override {
        ++asked;
        return true;
    }
    // Agrees to be left alone while held but adds nothing to the watches it is given, so whatever
    // wakes the animator comes from somewhere else.
    bool WatchedWhileHeld(HoldWatches&) const override { return true; }
};

// A held animator stops updating; a change to what its clip sets wakes it, it puts
// the change back on the next frame and stops again.
TEST_F(AnimatorTest, AHeldAnimatorWakesToPutBackWhatOthersChangeAndStopsAgain) {
    // A component with no behaviour of its own: adding it changes nothing but the list of the
    // door's components.
    struct Plain : Component {};
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "closed", "curves": [{"path": "Item", "property": "x", "keys": [[0, 3]]},
                                      {"path": "Item", "property": "rotation", "keys": [[0, 30]]},
                                      {"path": "Item/Tag", "property": "active", "keys": [[0, 0]]}]}]})"));
    Animator& door = MakeDoor();
    auto* item = GameObject::Create("Item", &door.transform());
    auto* tag = GameObject::Create("Tag", &item->transform());
    // Lies outside the door's tree and shows that the watching is limited to what the clip sets.
    auto* elsewhere = GameObject::Create("Elsewhere");
    door.gameObject().AddComponent<ObjectClipPlayer>(clips);
    auto* asked = door.gameObject().AddComponent<AskedTarget>();
    auto shown = [&] {
        const Transform& t = item->transform();
        return t.localPosition().x == 3 && std::abs(t.localRotationZ() - 30) < 1e-3f && !tag->activeSelf();
    };
    // Gives the animator time to show the clip, find it held and stop. The count is read only
    // after that, so the first asks do not matter.
    pump.Frames(3);
    ASSERT_TRUE(shown());
    const int first = asked->asked;
    pump.Frames(5);
    ASSERT_EQ(asked->asked, first) << "held: not updated";

    struct Case {
        const char* change;
        // A std::function, because these changes capture the objects; the table of plain function
        // pointers used elsewhere could not hold them.
        std::function<void()> make;
        int updates;  // that ask the targets again
    };
    const std::vector<Case> cases = {
        {"moved", [&] { item->transform().SetLocalPosition({9, 0, 0}); }, 1},
        {"turned", [&] { item->transform().SetLocalRotationZ(5); }, 1},
        {"switched on", [&] { tag->SetActive(true); }, 1},
        {"a new object took the tag's name",
         [&] {
             tag->SetName("Old tag");
             tag = GameObject::Create("Tag", &item->transform());
         },
         1},
        {"a component added to the door", [&] { door.gameObject().AddComponent<Plain>(); }, 1},
        {"an object the clip does not set moved", [&] { elsewhere->transform().SetLocalPosition({1, 1, 0}); }, 0},
    };
    for (const Case& c : cases) {
        // Read anew for each row, so the number compared is that of this one change. Of the four
        // frames one may ask the targets; more would mean that the animator went on updating after
        // putting the change back.
        const int before = asked->asked;
        c.make();
        pump.Frames(4);
        EXPECT_TRUE(shown()) << c.change;
        EXPECT_EQ(asked->asked - before, c.updates) << c.change;
    }
    // The animator has stopped updating at this point, so setting a parameter must wake it by
    // itself.
    door.SetTrigger("Open");
    pump.Frames(1);
    EXPECT_EQ(State(door), "Opening") << "a trigger wakes it";
}

// Two doors, one whose clip holds (updates left out) and one with a target that never
// holds (updated every frame), keep the same times to the bit through odd frame times,
// a speed change, a time switched off and transitions that wait for the time.
TEST_F(AnimatorTest, AHeldAnimatorKeepsTheTimesOfOneUpdatedEveryFrame) {
    // Does not override HoldsAnimatorClip, so the twin can never stop and serves as the measure
    // for the held door.
    struct NeverHolds : Component, AnimatorClipTarget {
        void ApplyAnimatorClip(const std::string&, float, bool) override {}
    };
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "closed", "curves": [{"path": "Lamp", "property": "active", "keys": [[0, 0]]}]}]})"));
    Animator& held = MakeDoor();
    Animator& twin = MakeDoor();
    for (Animator* door : {&held, &twin}) {
        GameObject::Create("Lamp", &door->transform());
        door->gameObject().AddComponent<ObjectClipPlayer>(clips);
    }
    auto* asked = held.gameObject().AddComponent<AskedTarget>();
    twin.gameObject().AddComponent<NeverHolds>();
    int frame = 0;
    // Compares the two doors after every frame, for equality and not nearness: time caught up
    // later must be the same to the last bit as time added frame by frame. A failed ASSERT leaves
    // this lambda only, so later stages still run.
    auto frames = [&](int count, const char* stage) {
        for (int i = 0; i < count; ++i, ++frame) {
            // Steps run from 0.01 to about 0.092 s in a cycle of seven. The frame counter goes on
            // across stages, so each stage meets the cycle at another point.
            pump.SetStep(0.01f + 0.0137f * float(frame % 7));
            pump.Frames(1);
            ASSERT_EQ(State(held), State(twin)) << stage << ", frame " << frame;
            ASSERT_EQ(held.GetCurrentAnimatorStateInfo().normalizedTime, twin.GetCurrentAnimatorStateInfo().normalizedTime)
                << stage << ", frame " << frame;
        }
    };
    frames(20, "closed");
    for (Animator* door : {&held, &twin}) door->SetSpeed(1.7f);
    frames(20, "faster");
    // Both doors are switched off for the same three frames, so time that passes while an object
    // is inactive must be treated alike on both.
    for (Animator* door : {&held, &twin}) door->gameObject().SetActive(false);
    frames(3, "switched off");
    for (Animator* door : {&held, &twin}) door->gameObject().SetActive(true);
    frames(20, "back on");
    // 63 frames have run by now, so fewer than 10 asks proves that the held door really skipped
    // updates; without this check the equal times would show little.
    EXPECT_LT(asked->asked, 10) << "the held door was updated";

    for (Animator* door : {&held, &twin}) door->SetTrigger("Open");
    // These 30 frames add up to about 1.46 s, well past the 0.5 s that Opening needs, so both
    // doors must have taken its exit time on the same frame.
    frames(30, "opened");
    EXPECT_EQ(State(held), "Open") << "left Opening at its end";
}

// A top-anchored banner slides by its height from the top edge, not from the parent's
// centre; a plain transform has no anchors and keeps its place.
TEST_F(AnimatorTest, AnchoredCurvesMoveARectFromItsAnchors) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "enter", "duration": 1, "curves": [
            {"path": "Banner", "property": "anchoredY", "keys": [[0, 260], [1, -24]]},
            {"path": "Plain", "property": "anchoredY", "keys": [[0, 50]]}]}]})"));
    auto* root = GameObject::Create("Root", nullptr, TransformKind::rect);
    auto* banner = GameObject::Create("Banner", &root->transform(), TransformKind::rect);
    auto* plain = GameObject::Create("Plain", &root->transform());
    auto& rect = dynamic_cast<RectTransform&>(banner->transform());
    // Both anchors at the middle of the top edge, so anchoredPosition counts from there: -24 lies
    // below the edge and 260 above it.
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    // The clip has no curve for x, so this 7 must survive when y is written.
    rect.SetAnchoredPosition({7, 0});
    const Vector3 plainBefore = plain->transform().localPosition();
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);

    player->ApplyAnimatorClip("enter", 1.0f, false);
    EXPECT_NEAR(rect.anchoredPosition().y, -24, 1e-4);
    EXPECT_NEAR(rect.anchoredPosition().x, 7, 1e-4);
    // Going back to time 0 after the end must show the first key again: the end is held for later
    // times, not for earlier ones.
    player->ApplyAnimatorClip("enter", 0.0f, false);
    EXPECT_NEAR(rect.anchoredPosition().y, 260, 1e-4);
    EXPECT_EQ(plain->transform().localPosition(), plainBefore);
}

// A still clip checked once as shown is checked again after any change to what it sets:
// a rect moved by its anchored place, by its local place or by its anchors, and a
// turned object whose other properties the clip leaves alone.
TEST_F(AnimatorTest, AStillClipShownOnceIsPutBackAfterEachLaterChange) {
    auto clips = std::make_shared<const ObjectClips>(ObjectClips::Parse(R"({"clips": [
        {"name": "rest", "curves": [{"path": "Banner", "property": "anchoredY", "keys": [[0, 40]]},
                                    {"path": "Knob", "property": "rotation", "keys": [[0, 30]]}]}]})"));
    auto* root = GameObject::Create("Root", nullptr, TransformKind::rect);
    auto* banner = GameObject::Create("Banner", &root->transform(), TransformKind::rect);
    auto* knob = GameObject::Create("Knob", &root->transform());
    auto& rect = dynamic_cast<RectTransform&>(banner->transform());
    auto* player = root->AddComponent<ObjectClipPlayer>(clips);
    // Reads the scene itself and not the player's memory, so it can serve as the yardstick for
    // HoldsAnimatorClip below.
    auto shown = [&] {
        return rect.anchoredPosition().y == 40 && std::abs(knob->transform().localRotationZ() - 30) < 1e-3f;
    };
    player->ApplyAnimatorClip("rest", 0, true);
    ASSERT_TRUE(shown());
    // Holding may be asked at another time than the one shown, since a clip of single keys looks
    // the same at every time.
    ASSERT_TRUE(player->HoldsAnimatorClip("rest", 1, true));

    struct Case {
        const char* change;
        void (*make)(RectTransform&, Transform&);
    };
    // The three changes to the rect go through different setters, and each may alter the anchored
    // place or leave it as it was.
    const Case cases[] = {
        {"anchored place", [](RectTransform& r, Transform&) { r.SetAnchoredPosition({0, 3}); }},
        {"local place", [](RectTransform& r, Transform&) { r.SetLocalPosition({0, -9, 0}); }},
        {"anchors", [](RectTransform& r, Transform&) { r.SetAnchorMin({0, 0}); }},
        {"turn", [](RectTransform&, Transform& k) { k.SetLocalRotationZ(5); }},
    };
    float time = 2;
    for (const Case& c : cases) {
        // Asked while all is in place, so the player has just confirmed the clip when the change
        // comes; an answer it kept would now be out of date.
        ASSERT_TRUE(player->HoldsAnimatorClip("rest", time, true)) << c.change;
        c.make(rect, knob->transform());
        // Taken from the scene before the clip is applied again. A change that leaves the shown
        // values alone may still count as held, so the expected answer is measured and not fixed
        // in the table.
        const bool stillShown = shown();
        EXPECT_EQ(player->HoldsAnimatorClip("rest", time, true), stillShown) << c.change;
        player->ApplyAnimatorClip("rest", time++, true);
        EXPECT_TRUE(shown()) << c.change;
    }
    // The clip turns the knob but has no scale curve, so a new scale must not count as a
    // disturbance.
    knob->transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(player->HoldsAnimatorClip("rest", time, true)) << "a property no curve sets";
}

}  // namespace
