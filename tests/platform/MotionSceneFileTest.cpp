#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuntimeFixture.h"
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

using namespace Platform;

namespace {

class MotionSceneFileTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Resources::SetSearchPath({std::string(HOTEL_TEST_DIR) + "/motion"});
        auto owned = std::make_unique<AudioRecorder>();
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
    door->SetTrigger("Open");

    auto* fountain = find("Lobby/Fountain")->GetComponent<ParticleSystem>();
    EXPECT_EQ(fountain->shape, ParticleShape::circle);

    pump.Frames(10);
    EXPECT_NEAR(doorman->state().GetCurrent(0)->trackTime, 0.5f, 1e-5);
    EXPECT_NEAR(door->GetCurrentAnimatorStateInfo().normalizedTime, 0.9f, 1e-5);  // 0.9 s x 2 of 2 s
    EXPECT_EQ(fountain->particleCount(), 4);
    for (auto& p : fountain->Particles()) EXPECT_LE(p.position.Magnitude(), 0.5f + 10 * 1.f);

    auto* bell = find("Lobby/Bell")->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(bell->volume(), 0.4f);
    ASSERT_FALSE(recorder->lines().empty());
    EXPECT_EQ(recorder->lines().front(), "0.00 Lobby/Bell start Ring 0.40");
    EXPECT_EQ(recorder->lines().back(), "0.50 Lobby/Bell stop Ring");  // the clip's 0.5 s

    auto hits = PointerInput::RaycastAll({2, 2.5f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->drawOrder().sortingOrder, 4) << "sorted as its skeleton is drawn";
}

}  // namespace
