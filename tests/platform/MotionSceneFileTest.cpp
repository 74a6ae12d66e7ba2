/*
 * Builds scenes from JSON and checks the components that come out, both their fields and how they
 * run over time. SceneFile turns a file or text into data, SceneValidator lists its problems and
 * SceneFileLoader makes the objects; the last two are given the registry the fixture fills before
 * each test. The tests then step time with pump and read the components, the recorded audio lines
 * or the captured log. The search path and the audio output are set through static calls and
 * outlast a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/InputComponents.h"
#include "platform/input/PointerInput.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneValidator.h"

using namespace Platform;

namespace {

class MotionSceneFileTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Resources::SetSearchPath({std::string(HOTEL_TEST_DIR) + "/motion"});
        auto owned = std::make_unique<AudioRecorder>();
        // The pointer is taken before the move, which leaves owned empty; the tests read the
        // recorder through it while the audio output is in place.
        recorder = owned.get();
        Audio::SetOutput(std::move(owned));
        RegisterAnimationComponents(registry);
        RegisterParticleComponents(registry);
        RegisterAudioComponents(registry);
        RegisterInputComponents(registry);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Resources::ResetSearchPath();
        Audio::SetOutput(nullptr);
    }
    ComponentRegistry registry;
    AudioRecorder* recorder = nullptr;
};

TEST_F(MotionSceneFileTest, ASceneFileBuildsSkeletonsAnimatorsParticlesSoundsAndColliders) {
    auto roots = SceneFileLoader(registry).Build(SceneFile::Load(std::string(HOTEL_TEST_DIR) + "/motion/MotionScene.json"));
    ASSERT_EQ(roots.size(), 1u);
    auto find = [](const char* path) { return SceneManager::Find(path); };

    auto* doorman = find("Lobby/Doorman")->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(doorman->state().GetCurrent(0));
    EXPECT_EQ(doorman->state().GetCurrent(0)->animationName(), "wave");
    EXPECT_FLOAT_EQ(doorman->timeScale(), 0.5f);

    auto* door = find("Lobby/Door")->GetComponent<Animator>();
    EXPECT_FLOAT_EQ(door->speed(), 2);
    // Set before the first frame, so the door can start opening within the frames pumped below.
    door->SetTrigger("Open");

    auto* fountain = find("Lobby/Fountain")->GetComponent<ParticleSystem>();
    EXPECT_EQ(fountain->shape, ParticleShape::circle);

    pump.Frames(10);
    // A frame is 0.1 s here: ten make 1 s, and at time scale 0.5 the track has advanced 0.5 s.
    EXPECT_NEAR(doorman->state().GetCurrent(0)->trackTime, 0.5f, 1e-5);
    EXPECT_NEAR(door->GetCurrentAnimatorStateInfo().normalizedTime, 0.9f, 1e-5);  // 0.9 s x 2 of 2 s
    EXPECT_EQ(fountain->particleCount(), 4);
    for (auto& p : fountain->Particles()) EXPECT_LE(p.position.Magnitude(), 0.5f + 10 * 1.f);

    auto* bell = find("Lobby/Bell")->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(bell->volume(), 0.4f);
    ASSERT_FALSE(recorder->lines().empty());
    // The line holds the time, the object's path, the clip and the volume, with two decimals: 0.4
    // reads 0.40.
    EXPECT_EQ(recorder->lines().front(), "0.00 Lobby/Bell start Ring 0.40");
    EXPECT_EQ(recorder->lines().back(), "0.50 Lobby/Bell stop Ring");  // the clip's 0.5 s

    auto hits = PointerInput::RaycastAll({2, 2.5f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->drawOrder().sortingOrder, 4) << "sorted as its skeleton is drawn";
}

// A door whose state table stands in the file: open on the trigger, then shut by
// itself after one play, unless it is kept open.
constexpr const char* doorWithTable = R"({"objects": [{"name": "Door", "components": [
    {"type": "Animator", "speed": 2, "controller": {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "keepOpen", "type": "bool", "default": false}],
        "defaultState": "Shut",
        "states": [{"name": "Shut", "loop": true, "tag": "idle"},
                   {"name": "Opening", "duration": 1, "tag": "busy"}],
        "transitions": [{"from": "Shut", "to": "Opening", "conditions": [{"parameter": "Open"}]},
                        {"from": "Opening", "to": "Shut", "exitTime": 1,
                         "conditions": [{"parameter": "keepOpen", "mode": "ifNot"}]}]}}]}]})";

TEST_F(MotionSceneFileTest, AnAnimatorsStateTableMayStandInTheFileItself) {
    auto file = SceneFile::Parse(doorWithTable, "Door.json");
    EXPECT_TRUE(SceneValidator(registry).Validate(file).empty());
    auto first = SceneFileLoader(registry).Build(file);
    auto second = SceneFileLoader(registry).Build(file);
    auto* door = first[0]->GetComponent<Animator>();
    auto* other = second[0]->GetComponent<Animator>();
    ASSERT_NE(door->controller(), nullptr);
    EXPECT_EQ(door->controller()->states.size(), 2u);
    // The default given in the table. While it stays false the ifNot condition holds, which lets
    // Opening return to Shut at its end.
    EXPECT_FALSE(door->GetBool("keepOpen"));

    door->SetTrigger("Open");
    // Two frames are 0.2 s, at speed 2 no more than 0.4 s of the one-second Opening, so the door
    // is still busy.
    pump.Frames(2);
    EXPECT_EQ(door->GetCurrentAnimatorStateInfo().tag, "busy");
    EXPECT_EQ(other->GetCurrentAnimatorStateInfo().tag, "idle");  // each copy plays on its own
    pump.Frames(4);  // 0.6 s at speed 2 ends the one-second play
    EXPECT_EQ(door->GetCurrentAnimatorStateInfo().tag, "idle");
}

TEST_F(MotionSceneFileTest, AStateTableInTheFileIsCheckedLikeAControllerFile) {
    // The controller is raw JSON pasted in as the field's value, so a case can be a string as well
    // as a record; the problem is a part of the message the validator must give.
    struct Case {
        const char* controller;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transition to unknown state \"B\""},
        {R"({"states": []})", "no states"},
        {R"("Door")", "a state table is a record"},
        {R"({"states": [{"name": "A", "tag": {"ref": "Door"}}]})", "no references"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        std::string text = std::string(R"({"objects": [{"name": "Door", "components": [{"type": "Animator", "controller": )") +
                           c.controller + "}]}]}";
        auto file = SceneFile::Parse(text, "Door.json");
        auto issues = SceneValidator(registry).Validate(file);
        // Fatal on a mismatch, because the next line reads issues[0].
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_NE(issues[0].Text().find(c.problem), std::string::npos) << issues[0].Text();
        try {
            SceneFileLoader(registry).Build(file);
            // Reached only if Build returns: what the validator reports, the loader must refuse
            // too. An exception of another type is not caught below and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find("Animator.controller"), std::string::npos) << e.what();
        }
    }
}

TEST_F(MotionSceneFileTest, AStateTableInTheFileWinsOverANamedOneWithAWarning) {
    // Made before Build, so that the warning is written while the capture exists.
    LogCapture log;
    std::string text = doorWithTable;
    // 10 is the length of "speed": 2 with its quotes, so the comma after it stays and the text is
    // still valid JSON. If the find fails, replace throws std::out_of_range.
    text.replace(text.find(R"("speed": 2)"), 10, R"("controllerAsset": "Door")");
    auto roots = SceneFileLoader(registry).Build(SceneFile::Parse(text, "Door.json"));
    EXPECT_EQ(roots[0]->GetComponent<Animator>()->controller()->defaultState, "Shut");
    EXPECT_TRUE(log.Contains("the state table is used"));
}

}  // namespace
