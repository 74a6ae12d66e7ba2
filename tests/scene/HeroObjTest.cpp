/*
 * Puts the two heroes through walks, held items, animations, booster shades and pauses in
 * simulated time. Each test calls a hero's method, lets the pump run some frames and reads the
 * result. Animator flags, containers and particles are checked right after the call, but the
 * animator's current state only after a further frame. The shades are separate scene objects, so
 * the tests find them by searching the scene instead of asking the hero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/navigation/NavMesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/characters/CharacterTemplates.h"
#include "scene/characters/HeroObj.h"
#include "scene/characters/MoveShadeObj.h"

using Model::Director::ItemId;
using Platform::Vector3;
using World::Core::Direction2D;
using World::Hotel::Characters::CharacterTemplates;
using World::Hotel::Characters::MoveShadeObj;
using World::Hotel::Characters::SomethingMakingType;
using World::Hotel::Characters::ZevObj;
using World::Hotel::Characters::ZidudiObj;
namespace Events = Model::GameEvents::Events;

namespace {

// The length of a pumped frame in seconds. The shade test converts frame counts to times with it,
// so its tolerances depend on this value.
constexpr float frame = 0.01f;

// Zev and Zidudi on a 10 x 6 floor, walking 2 units a second, frames of 0.01 s.
class HeroObjTest : public testing::Test {
protected:
    void SetUp() override {
        // The mesh has to exist before the heroes are spawned, since each agent gets a raw pointer
        // to it. The fixture owns it.
        mesh = std::make_unique<Platform::NavMesh>(Platform::WalkableArea{{{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}});
        zev = Spawn<ZevObj>("Characters/Zev", {1, 1, 0});
        zidudi = Spawn<ZidudiObj>("Characters/Zidudi", {1, 4, 0});
    }
    // The frame loop is global and would carry over into the next test. This runs before the
    // fixture's members, the mesh among them, are destroyed.
    void TearDown() override { Platform::FrameLoop::Reset(); }

    template <class T>
    T* Spawn(const char* path, Vector3 at) {
        auto* hero = CharacterTemplates::Instantiate(path, nullptr).GetComponent<T>();
        hero->transform().SetPosition(at);
        hero->agent->SetNavMesh(mesh.get());
        // The callback captures the fixture and reads the flag when called, so a later change of
        // paused is seen by both heroes.
        hero->Init([this] { return paused; }, 2.0f);
        return hero;
    }
    static std::vector<MoveShadeObj*> Shades() {
        // The argument asks for inactive objects too. Shades are created inactive and wait for
        // their start, so without it the fresh ones would not be found.
        return Platform::SceneManager::FindObjectsOfType<MoveShadeObj>(true);
    }

    std::unique_ptr<Platform::NavMesh> mesh;
    ZevObj* zev = nullptr;
    ZidudiObj* zidudi = nullptr;
    Platform::HeadlessPump pump{frame};
    bool paused = false;
};

}  // namespace

TEST_F(HeroObjTest, AWalkRunsUntilItsStopAndZidudiTurnsAsAskedOnlyForTheWalkThatEnds) {
    zidudi->SetPath({{6, 4, 0}}, Direction2D::left);
    EXPECT_TRUE(zidudi->GetBool("run"));
    // 20 frames of 0.01 s at 2 units a second bring her from x = 1 to about 1.4. The next target,
    // x = 3, is therefore still ahead, and she ends facing right unless the dropped turn is
    // applied.
    pump.Frames(20);
    zidudi->SetPath({{3, 4, 0}}, std::nullopt);  // replaces the walk: its facing is dropped
    // The 1000 frames are a ceiling of 10 s, so that a walk that never ends fails the test instead
    // of hanging it.
    ASSERT_TRUE(pump.RunUntil([&] { return !zidudi->agent->moving(); }, 1000));
    EXPECT_FALSE(zidudi->GetBool("run"));
    EXPECT_EQ(zidudi->agent->dir(), Direction2D::right);

    zidudi->SetPath({{6, 4, 0}}, Direction2D::left);
    ASSERT_TRUE(pump.RunUntil([&] { return !zidudi->agent->moving(); }, 1000));
    EXPECT_EQ(zidudi->agent->dir(), Direction2D::left);  // arrived facing +x, then turned

    zev->SetPath({{6, 1, 0}}, std::nullopt);
    pump.Frames(5);
    // After 5 frames Zev has only begun his 5 units, so it is the reset that ends the walk, not
    // the arrival.
    zev->ResetState();
    EXPECT_FALSE(zev->GetBool("run"));
    EXPECT_FALSE(zev->GetBool("drive"));
    EXPECT_FALSE(zev->agent->moving());
}

TEST_F(HeroObjTest, ZevsHandsShowWhatTheyHoldUnlessHeIsMakingSomething) {
    auto& left = zev->leftHandContainer->gameObject();
    auto& right = zev->rightHandContainer->gameObject();
    zev->SetLeftHandItem(ItemId::guestBagBaseball);
    // The flags change with the call, but the animator takes its new state only when a frame runs.
    pump.Frames(1);
    EXPECT_TRUE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    EXPECT_TRUE(zev->GetBool("keep_l"));
    EXPECT_FALSE(zev->GetBool("keep_r"));
    EXPECT_EQ(zev->animator->GetCurrentAnimatorStateInfo().name, "IdleKeepL");

    // Making something hides the containers without dropping the items: the bag is back as soon as
    // the making stops, and the empty right hand stays hidden. This kind uses no bubbles.
    zev->SetSomethingMakingAnim(2.0f, SomethingMakingType::action);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_TRUE(zev->GetBool("back"));
    EXPECT_FALSE(zev->bubblesParticles->isEmitting());
    zev->StopSomethingMakingAnim();
    EXPECT_TRUE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());

    zev->SetSomethingMakingAnim(2.0f, SomethingMakingType::bubbles);
    EXPECT_TRUE(zev->bubblesParticles->isEmitting());
    pump.Frames(1);
    EXPECT_EQ(zev->animator->GetCurrentAnimatorStateInfo().name, "Back");
    zev->StopSomethingMakingAnim();
    EXPECT_FALSE(zev->bubblesParticles->isEmitting());

    // The bag is still in the left hand, so from here on he holds two items and the last check
    // expects the state for both hands.
    zev->SetRightHandItem(ItemId::esCoffee);
    zev->SetHandContainersActive(false);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    zev->SetHandContainersActive(true);
    EXPECT_TRUE(right.activeSelf());
    pump.Frames(1);
    EXPECT_EQ(zev->animator->GetCurrentAnimatorStateInfo().name, "IdleKeepLR");
}

TEST_F(HeroObjTest, TheEndAnimationsAndTheRegistrationHaveTheirOwnStates) {
    struct Case {
        const char* anim;
        const char* zevState;
        const char* zidudiState;
    };
    // Zev has no state for "showStart" and stays in Idle, which is why each case lists the two
    // heroes separately.
    for (const Case& c : {Case{"win", "Win", "Win"}, Case{"lose", "Lose", "Lose"}, Case{"showStart", "Idle", "ShowStart"}}) {
        SCOPED_TRACE(c.anim);
        zev->SetEndAnim(c.anim);
        zidudi->SetEndAnim(c.anim);
        pump.Frames(1);
        EXPECT_EQ(zev->animator->GetCurrentAnimatorStateInfo().name, c.zevState);
        EXPECT_EQ(zidudi->animator->GetCurrentAnimatorStateInfo().name, c.zidudiState);
    }
    zidudi->SetEndAnim("");
    zidudi->SetRegistration(true);
    pump.Frames(1);
    EXPECT_EQ(zidudi->animator->GetCurrentAnimatorStateInfo().name, "Registration");
    // Registration is still set at this point, so the check is about priority between two flags.
    // ResetState then has to clear both, or the state would not come back to Idle.
    zidudi->SetCantDoAnim(true);  // the can't-do reaction comes first
    pump.Frames(1);
    EXPECT_EQ(zidudi->animator->GetCurrentAnimatorStateInfo().name, "CantDo");
    zidudi->ResetState();
    pump.Frames(1);
    EXPECT_FALSE(zidudi->registration);
    EXPECT_EQ(zidudi->animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(HeroObjTest, TheSpeedBoosterLeavesFourFadingShadesBehindEachWalk) {
    zev->SetSpeedBooster(true);
    EXPECT_TRUE(zev->magicMoveParticleSystem->gameObject().activeSelf());
    zev->SetPath({{7, 1, 0}}, std::nullopt);
    EXPECT_TRUE(zev->magicMoveParticleSystem->isEmitting());
    // All four shades are created inside SetPath, before a single frame has run; only their start
    // is delayed.
    std::vector<MoveShadeObj*> shades = Shades();
    ASSERT_EQ(shades.size(), 4u);
    // The search promises no order that the checks could rely on, so the shades are sorted by
    // their step. Their alphas then run 0.48, 0.36, 0.24, 0.12.
    std::sort(shades.begin(), shades.end(), [](auto* a, auto* b) { return a->step < b->step; });
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(shades[size_t(k)]->gameObject().name(), "ZevShade");
        EXPECT_FLOAT_EQ(shades[size_t(k)]->skelAnim->skeleton().color.a, 0.48f - 0.12f * float(k));
        EXPECT_FALSE(shades[size_t(k)]->gameObject().activeSelf());
    }
    // Each shade starts 0.02 s after the one before (the first 0.02 s after Zev).
    std::vector<int> startFrame(4, -1);
    // The last shade is due at 0.08 s, so 12 frames (0.12 s) cover all four starts with some room.
    for (int n = 1; n <= 12; ++n) {
        pump.Frames(1);
        for (int k = 0; k < 4; ++k)
            if (startFrame[size_t(k)] < 0 && shades[size_t(k)]->gameObject().activeSelf()) startFrame[size_t(k)] = n;
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The starts are due around frames 2, 4, 6 and 8, give or take one frame. A shade that
        // never started keeps -1, which gives -0.01 s and fails even against the first one's 0.02
        // s.
        EXPECT_NEAR(startFrame[size_t(k)] * frame, 0.02f * float(k + 1), 1.5f * frame);
        EXPECT_TRUE(shades[size_t(k)]->agent->moving());
        EXPECT_EQ(shades[size_t(k)]->skelAnim->state().GetCurrent(0)->animationName(), "Zev_run");
    }
    ASSERT_TRUE(pump.RunUntil([&] { return Shades().empty(); }, 1000));
    EXPECT_FALSE(zev->magicMoveParticleSystem->isEmitting());
}

TEST_F(HeroObjTest, ADriveByCarLeavesNoShadesButSparkles) {
    zev->SetSpeedBooster(true);
    // The booster is on, as in the shade test, so the missing shades are due to driving alone. The
    // drive flag takes the place of run and is dropped on arrival.
    zev->Drive({{7, 1, 0}});
    EXPECT_TRUE(zev->drive);
    EXPECT_TRUE(zev->GetBool("drive"));
    EXPECT_FALSE(zev->GetBool("run"));
    EXPECT_TRUE(Shades().empty());
    EXPECT_TRUE(zev->magicMoveParticleSystem->isEmitting());
    pump.Frames(1);
    EXPECT_EQ(zev->animator->GetCurrentAnimatorStateInfo().name, "Drive");
    ASSERT_TRUE(pump.RunUntil([&] { return !zev->agent->moving(); }, 1000));
    EXPECT_FALSE(zev->drive);
    EXPECT_FALSE(zev->GetBool("drive"));
}

TEST_F(HeroObjTest, DisableShadesRemovesTheShownShades) {
    zidudi->SetSpeedBooster(true);
    zidudi->SetPath({{8, 4, 0}}, std::nullopt);
    // 0.1 s is past the last shade's start at 0.08 s, so the event meets shades that are already
    // shown and not only waiting ones.
    pump.Frames(10);
    ASSERT_EQ(Shades().size(), 4u);
    Model::GameEvents::GameEvents<Events::DisableShades>::Fire(Events::DisableShades());
    pump.Frames(1);
    EXPECT_TRUE(Shades().empty());
}

TEST_F(HeroObjTest, NoShadesWithoutTheBoosterAndPauseStopsTheFigures) {
    zev->SetPath({{7, 1, 0}}, std::nullopt);
    EXPECT_TRUE(Shades().empty());
    EXPECT_FALSE(zev->magicMoveParticleSystem->gameObject().activeSelf());
    // The bubbles are started first so that the pause has a running effect to stop.
    zev->SetSomethingMakingAnim(1.0f, SomethingMakingType::bubbles);
    // The pause arrives as an event that both heroes listen to. The fixture's paused flag stays
    // false, so the speeds follow the event alone.
    Model::GameEvents::GameEvents<Events::PauseGameEvent>::Fire(Events::PauseGameEvent(true));
    EXPECT_EQ(zev->animator->speed(), 0.0f);
    EXPECT_EQ(zidudi->animator->speed(), 0.0f);
    EXPECT_EQ(zev->bubblesParticles->simulationSpeed, 0.0f);
    Model::GameEvents::GameEvents<Events::PauseGameEvent>::Fire(Events::PauseGameEvent(false));
    EXPECT_EQ(zev->animator->speed(), 1.0f);
    EXPECT_EQ(zev->bubblesParticles->simulationSpeed, 1.0f);
}
