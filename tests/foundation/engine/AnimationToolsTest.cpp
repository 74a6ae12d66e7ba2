#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/core/Singletons.h"
#include "foundation/engine/Interacts.h"
#include "foundation/engine/InteractsInputGate.h"
#include "foundation/engine/PauseUtils.h"
#include "foundation/engine/animation/AnimatorExtensions.h"
#include "foundation/engine/animation/AnimatorSidecar.h"
#include "foundation/engine/animation/FlyMover.h"
#include "foundation/engine/animation/StateMachineTriggers.h"
#include "foundation/engine/animation/UiSkeletonSimpleAnimController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/UIParticleSystem.h"

using namespace Core::Utils;
using namespace Core::Utils::Engine::AnimationTools;
using Platform::Animator;
using Platform::GameObject;
using Platform::Task;

namespace {

// A reward that flies in ("Fly", 0.5 s, tagged "finish" at its end), then idles.
constexpr const char* rewardController = R"({
  "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Hide", "type": "trigger"}],
  "states": [
    {"name": "Hidden", "loop": true},
    {"name": "Fly", "duration": 0.5, "behaviours": [{"type": "StateMachineFinishTrigger", "tag": "finish"}]},
    {"name": "Shown", "loop": true, "behaviours": [{"type": "StateMachineExitTrigger", "tag": "shown"}]}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Fly", "conditions": [{"parameter": "Show"}]},
    {"from": "Fly", "to": "Shown", "conditions": [{"parameter": "Show"}]},
    {"from": "Shown", "to": "Hidden", "conditions": [{"parameter": "Hide"}]}
  ]
})";

constexpr const char* tinySkeleton = R"({"name": "Star", "regions": [{"name": "star", "width": 8, "height": 8}],
  "bones": [{"name": "root"}], "slots": [{"name": "star", "bone": "root", "attachment": "star"}],
  "skins": [{"name": "default", "attachments": {"star": {"star": {}}}}],
  "animations": [{"name": "idle", "duration": 1}, {"name": "spin", "duration": 1}, {"name": "pop", "duration": 1}]})";

Task<std::string> Outcome(Task<void> t) {
    try {
        co_await t;
        co_return "done";
    } catch (const Platform::OperationCanceledError&) {
        co_return "canceled";
    }
}

class AnimationToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::FrameLoop::Reset();
        Singletons::Reset();
        RegisterStateMachineTriggers();
    }
    void TearDown() override {
        Platform::FrameLoop::Reset();
        Platform::PointerInput::SetGate(nullptr);
        Singletons::Reset();
    }
    Animator& Reward() {
        auto controller =
            std::make_shared<const Platform::AnimatorController>(Platform::AnimatorController::Parse(rewardController));
        return *GameObject::Create("Reward")->AddComponent<Animator>(controller);
    }
    Platform::HeadlessPump pump{0.1f};
};

TEST_F(AnimationToolsTest, AFinishTriggerCompletesTheWaitWhenTheFirstPlayEndsAndAgainLater) {
    Animator& reward = Reward();
    auto finished = Outcome(AnimatorExtensions::GetTaskTrigger(reward, "finish").task());
    reward.SetTrigger("Show");
    pump.Frames(5);  // 0.4 s into Fly
    EXPECT_FALSE(finished.IsCompleted());
    pump.Frames(1);
    EXPECT_EQ(finished.GetResult(), "done");

    // The state stays; a wait started now ends at the next update.
    auto again = Outcome(AnimatorExtensions::GetTaskTrigger(reward, "finish").task());
    EXPECT_FALSE(again.IsCompleted());
    pump.Frames(1);
    EXPECT_EQ(again.GetResult(), "done");
    EXPECT_EQ(reward.GetCurrentAnimatorStateInfo().name, "Fly");
}

TEST_F(AnimationToolsTest, AnExitTriggerCompletesWhenTheStateIsLeft) {
    Animator& reward = Reward();
    reward.SetTrigger("Show");
    pump.Frames(1);
    reward.SetTrigger("Show");
    pump.Frames(1);
    reward.SetTrigger("Hide");
    pump.Frames(1);
    EXPECT_EQ(reward.gameObject().GetComponent<AnimatorSidecar>(), nullptr) << "no one asked: no sidecar";

    reward.SetTrigger("Show");
    pump.Frames(1);
    reward.SetTrigger("Show");
    pump.Frames(1);
    ASSERT_EQ(reward.GetCurrentAnimatorStateInfo().name, "Shown");
    auto left = Outcome(AnimatorExtensions::GetTaskTrigger(reward, "shown").task());
    pump.Frames(5);
    EXPECT_FALSE(left.IsCompleted());
    reward.SetTrigger("Hide");
    pump.Frames(1);
    EXPECT_EQ(left.GetResult(), "done");
}

TEST_F(AnimationToolsTest, TheSidecarMakesTriggersOnRequestOnlyAndResetCancelsThem) {
    Animator& reward = Reward();
    AnimatorSidecar& sidecar = AnimatorSidecar::Get(reward);
    EXPECT_EQ(&AnimatorSidecar::Get(reward), &sidecar) << "one per object";
    sidecar.SetTaskTriggerResult("never asked");
    EXPECT_FALSE(sidecar.HasTaskTrigger("never asked"));

    TaskTrigger& before = sidecar.GetTaskTrigger("finish");
    auto waiting = Outcome(before.task());
    sidecar.ResetTaskTriggers();
    EXPECT_EQ(waiting.GetResult(), "canceled");
    EXPECT_FALSE(sidecar.HasTaskTrigger("finish"));
    auto fresh = Outcome(sidecar.GetTaskTrigger("finish").task());
    EXPECT_FALSE(fresh.IsCompleted()) << "a new trigger, not the cancelled one";

    GameObject::Destroy(&reward.gameObject());
    pump.Frames(1);
    EXPECT_EQ(fresh.GetResult(), "canceled");
}

TEST_F(AnimationToolsTest, FlyMoverPlacesTheTargetAlongTheLineWithAnArc) {
    auto* finish = GameObject::Create("Pane");
    finish->transform().SetPosition({4, 0, 0});
    auto* coin = GameObject::Create("Coin");
    auto* mover = GameObject::Create("Fly")->AddComponent<FlyMover>();
    mover->target = &coin->transform();
    mover->finishTr = &finish->transform();
    mover->startScale = {1, 1, 1};
    mover->finishScale = {0.5f, 0.5f, 1};
    mover->curvatureY = 0.25f;

    struct Case {
        float progress;
        Platform::Vector3 position;
        float scale;
    };
    const Case cases[] = {
        {0, {0, 0, 0}, 1},
        {0.5f, {2, 1, 0}, 0.75f},  // 0.25 x 4 x sin(pi/2) above the middle
        {1, {4, 0, 0}, 0.5f},
        {1.5f, {4, -1, 0}, 0.5f},  // clamped on the line; the arc takes the raw progress
    };
    for (const Case& c : cases) {
        mover->progress = c.progress;
        pump.Frames(1);
        Platform::Vector3 at = coin->transform().position();
        EXPECT_NEAR(at.x, c.position.x, 1e-5) << c.progress;
        EXPECT_NEAR(at.y, c.position.y, 1e-5) << c.progress;
        EXPECT_NEAR(coin->transform().localScale().x, c.scale, 1e-5) << c.progress;
    }
    GameObject::Destroy(finish);
    pump.Frames(1);
    mover->progress = 0;
    pump.Frames(1);
    EXPECT_NEAR(coin->transform().position().x, 4, 1e-5) << "no target to fly to: nothing moves";
}

TEST_F(AnimationToolsTest, TheStepControllerStartsAnAnimationOnlyWhenTheStepChanges) {
    auto data = std::make_shared<const Platform::SkeletonData>(Platform::SkeletonData::Parse(tinySkeleton));
    auto* object = GameObject::Create("Star", nullptr, Platform::TransformKind::rect);
    auto* graphic = object->AddComponent<Platform::SkeletonGraphic>(data);
    auto* controller = object->AddComponent<UiSkeletonSimpleAnimController>();
    controller->uiSkeleton = graphic;
    controller->animSequence = {"idle", "spin", "pop"};
    pump.Frames(3);
    ASSERT_NE(graphic->state().GetCurrent(0), nullptr);
    EXPECT_EQ(graphic->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(graphic->state().GetCurrent(0)->loop);
    float played = graphic->state().GetCurrent(0)->trackTime;
    EXPECT_GT(played, 0);

    controller->animStep = 0;  // unchanged: no restart
    pump.Frames(1);
    EXPECT_GT(graphic->state().GetCurrent(0)->trackTime, played);
    controller->animStep = 2;
    pump.Frames(1);
    EXPECT_EQ(graphic->state().GetCurrent(0)->animationName(), "pop");
    controller->animStep = 7;  // outside the sequence: nothing new plays
    pump.Frames(1);
    EXPECT_EQ(graphic->state().GetCurrent(0)->animationName(), "pop");
    EXPECT_EQ(controller->curAnimStep, 7);
}

TEST_F(AnimationToolsTest, PauseAllFreezesEverythingUnderTheObjectAndResumesAtSpeedOne) {
    auto data = std::make_shared<const Platform::SkeletonData>(Platform::SkeletonData::Parse(tinySkeleton));
    auto* view = GameObject::Create("GuestView");
    auto* inner = GameObject::Create("Body", &view->transform());
    Animator& animator = *inner->AddComponent<Animator>(
        std::make_shared<const Platform::AnimatorController>(Platform::AnimatorController::Parse(rewardController)));
    animator.SetSpeed(2);
    auto* skeleton = inner->AddComponent<Platform::SkeletonAnimation>(data);
    auto* graphic = GameObject::Create("Icon", &view->transform(), Platform::TransformKind::rect)
                        ->AddComponent<Platform::SkeletonGraphic>(data);
    auto* particles = GameObject::Create("Steam", &view->transform())->AddComponent<Platform::ParticleSystem>();
    auto* outside = GameObject::Create("Other")->AddComponent<Platform::ParticleSystem>();
    auto* sparksObject = GameObject::Create("Sparks", &view->transform(), Platform::TransformKind::rect);
    auto* sparksSystem = sparksObject->AddComponent<Platform::ParticleSystem>();
    auto* sparks = sparksObject->AddComponent<Platform::UIParticleSystem>();

    PauseUtils::PauseAll(true, *view);
    EXPECT_EQ(animator.speed(), 0);
    EXPECT_EQ(skeleton->timeScale(), 0);
    EXPECT_EQ(graphic->timeScale(), 0);
    EXPECT_TRUE(particles->isPaused());
    EXPECT_FALSE(outside->isPaused());
    EXPECT_TRUE(sparks->isEmissionPaused());
    EXPECT_TRUE(sparksSystem->isPaused());

    PauseUtils::PauseAll(false, *view);
    EXPECT_EQ(animator.speed(), 1) << "not the 2 it ran at before";
    EXPECT_EQ(skeleton->timeScale(), 1);
    EXPECT_EQ(graphic->timeScale(), 1);
    EXPECT_FALSE(particles->isPaused());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FALSE(sparks->isEmissionPaused());
    EXPECT_TRUE(sparksSystem->isPlaying());
}

TEST_F(AnimationToolsTest, ADisabledInteractionContextGatesTapsOnTheScene) {
    struct Door : Platform::Component, Platform::PointerClickHandler {
        int clicks = 0;
        void OnPointerClick(const Platform::PointerEventData&) override { ++clicks; }
    };
    auto* object = GameObject::Create("Door");
    object->AddComponent<Platform::BoxCollider2D>();
    auto* door = object->AddComponent<Door>();
    Engine::InteractsInputGate::Install();
    auto tap = [] {
        Platform::PointerInput::PointerDown(1, {0, 0});
        Platform::PointerInput::PointerUp(1, {0, 0});
    };
    tap();
    EXPECT_EQ(door->clicks, 1);
    Engine::Interacts::Disable(Engine::InteractContext::tutorial);
    tap();
    EXPECT_EQ(door->clicks, 1);
    Engine::Interacts::Enable(Engine::InteractContext::tutorial);
    tap();
    EXPECT_EQ(door->clicks, 2);
}

}  // namespace
