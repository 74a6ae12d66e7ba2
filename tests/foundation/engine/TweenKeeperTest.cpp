/*
 * Checks that tweens registered with a scene object's keeper end with that object, and that they
 * can be slowed or listed through it. Tweens are made on the main manager, which moves on with the
 * pumped frames of 0.1 seconds. The tests hand them to a keeper, destroy or freeze the object,
 * pump again and compare the animated values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

using Core::Utils::Engine::TweenKeeper;
using Platform::GameObject;
using Platform::HeadlessPump;
using Platform::Tween;
using Platform::TweenManager;

namespace {

class TweenKeeperTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    // The tween writes through the reference, so the value has to live as long as the tween plays.
    Tween Fade(float& value, float duration = 1.0f) {
        return TweenManager::Main().FromTo(0.0f, 1.0f, duration, [&value](float v) { value = v; });
    }

    HeadlessPump pump{0.1f};
};

}  // namespace

TEST_F(TweenKeeperTest, DestroyingTheObjectKillsItsPlayingTweensWithoutCompletingThem) {
    GameObject* popup = GameObject::Create("Popup");
    std::vector<std::string> log;
    float veil = 0, done = 0, paused = 0;
    Platform::Sequence show = TweenKeeper::Sequence(*popup);
    show.Insert(0, Fade(veil)).OnComplete([&] { log.push_back("show complete"); }).OnKill([&] { log.push_back("show killed"); });
    Tween finished = Fade(done, 0.1f).OnComplete([&] { log.push_back("short complete"); });
    TweenKeeper::Add(*popup, finished);
    Tween held = Fade(paused);
    TweenKeeper::Add(*popup, held);
    // After 0.3 seconds the 0.1 second tween has completed, while the two lasting a second are
    // still under way.
    pump.Frames(3);
    held.Pause();
    EXPECT_EQ(log, std::vector<std::string>{"short complete"});

    GameObject::Destroy(popup);
    pump.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"short complete", "show killed"}));
    EXPECT_FALSE(show.IsActive());
    EXPECT_TRUE(held.IsActive());  // paused by the library: left alone
    float veilAtDestroy = veil;
    // Two seconds, more than the 0.7 the fade had left, so a tween that survived would have moved
    // the value.
    pump.Frames(20);
    EXPECT_EQ(veil, veilAtDestroy);
    EXPECT_EQ(done, 1.0f);
}

TEST_F(TweenKeeperTest, KeepsOneKeeperPerObjectAndPrunesWhenAdding) {
    GameObject* view = GameObject::Create("View");
    TweenKeeper& keeper = TweenKeeper::GetFor(*view);
    EXPECT_EQ(&TweenKeeper::GetFor(*view), &keeper);
    EXPECT_EQ(view->GetComponents<TweenKeeper>().size(), 1u);
    float values[11] = {};
    // These last half a frame, so the next pump finishes all ten. They stay listed until the
    // eleventh is added, which drops them and leaves a list of one.
    for (int i = 0; i < 10; ++i) keeper.Add(Fade(values[i], 0.05f));
    pump.Frames(1);
    EXPECT_EQ(keeper.tweens().size(), 10u);  // finished, not yet pruned
    EXPECT_TRUE(keeper.GetActiveTweens().empty());
    keeper.Add(Fade(values[10]));
    EXPECT_EQ(keeper.tweens().size(), 1u);
    EXPECT_EQ(keeper.GetActiveTweenRefs().size(), 1u);
}

TEST_F(TweenKeeperTest, TimeScaleZeroOnTheKeptTweensPausesTheObjectsAnimationsOnly) {
    GameObject* hotel = GameObject::Create("Hotel");
    float hotelValue = 0, hudValue = 0;
    TweenKeeper::Add(*hotel, Fade(hotelValue));
    Fade(hudValue);
    pump.Frames(2);
    for (Tween& tween : TweenKeeper::GetFor(*hotel).GetActiveTweens()) tween.SetTimeScale(0);
    float frozen = hotelValue;
    pump.Frames(3);
    EXPECT_EQ(hotelValue, frozen);
    EXPECT_GT(hudValue, frozen);
    // Finding the tween again here relies on a time scale of zero leaving it among the active
    // ones. The vector holds handles, so setting the scale on one reaches the playing tween.
    for (Tween& tween : TweenKeeper::GetFor(*hotel).GetActiveTweens()) tween.SetTimeScale(1);
    pump.Frames(1);
    EXPECT_GT(hotelValue, frozen);

    // Held by time scale, a tween still counts as playing and goes with its object.
    std::vector<Tween> kept = TweenKeeper::GetFor(*hotel).GetActiveTweens();
    ASSERT_EQ(kept.size(), 1u);
    kept[0].SetTimeScale(0);
    GameObject::Destroy(hotel);
    pump.Frames(1);
    EXPECT_FALSE(kept[0].IsActive());
}

TEST_F(TweenKeeperTest, EngineTimeScaleZeroStopsEveryTween) {
    float value = 0;
    // With linear easing over one second the value equals the elapsed time: two frames give 0.2,
    // the five stopped frames add nothing, and one more gives 0.3.
    Fade(value).SetEase(Platform::Ease::linear);
    pump.Frames(2);
    Platform::Time::SetTimeScale(0);
    pump.Frames(5);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    Platform::Time::SetTimeScale(1);
    pump.Frames(1);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
}
