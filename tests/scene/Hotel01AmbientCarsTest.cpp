// The two cars that drive past hotel 1: when the drives are asked for (a random delay
// of 5 to 10 s after the scene is loaded, then 5 to 20 s after the one before, each
// way on its own, in scaled time, until the root goes), and how the scene's animator
// shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "HotelSceneFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/GlobalRandom.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/time/Time.h"
#include "scene/hotels/Hotel_01_Zorod.h"

using World::Hotel::Hotels::Hotel_01_Zorod;

namespace {

constexpr float step = 0.05f;

class Hotel01AmbientCarsTest : public HotelSceneTest {
protected:
    void TearDown() override {
        Platform::Time::SetTimeScale(1);
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }

    Hotel_01_Zorod& Load(uint32_t seed) {
        Platform::GlobalRandom::InitState(seed);
        return dynamic_cast<Hotel_01_Zorod&>(LoadHotel(1));
    }

    // The times of each way's drives over the seconds, read off an animator that only
    // holds the triggers (so each stays set until looked at).
    struct Drives {
        std::vector<float> left, right;
    };
    Drives Watch(Platform::Animator& cars, float seconds) {
        Drives drives;
        for (int frame = 0; frame < int(seconds / step); ++frame) {
            pump.Frames(1);
            now += step;
            for (auto [trigger, times] : {std::pair{"LeftDrive", &drives.left}, std::pair{"RightDrive", &drives.right}}) {
                if (!cars.IsTriggerSet(trigger)) continue;
                times->push_back(now);
                cars.ResetTrigger(trigger);
            }
        }
        return drives;
    }

    static std::shared_ptr<const Platform::AnimatorController> TriggersOnly() {
        return std::make_shared<const Platform::AnimatorController>(Platform::AnimatorController::Parse(
            R"({"parameters": [{"name": "LeftDrive", "type": "trigger"}, {"name": "RightDrive", "type": "trigger"}],
                "states": [{"name": "Idle", "length": 1}]})"));
    }

    Platform::HeadlessPump pump{step};
    float now = 0;
};

}  // namespace

TEST_F(Hotel01AmbientCarsTest, EachWayDrivesAtItsOwnRandomIntervals) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        now = 0;
        auto& hotel = Load(seed);
        ASSERT_TRUE(hotel.carsAnimator);
        hotel.carsAnimator->SetController(TriggersOnly());
        const Drives drives = Watch(*hotel.carsAnimator, 200);
        for (const std::vector<float>* times : {&drives.left, &drives.right}) {
            ASSERT_GE(times->size(), 9u);  // at most 10 + 19 x 20 s apart...
            ASSERT_LE(times->size(), 40u);  // ...and at least 5 + 39 x 5 s
            EXPECT_GE(times->front(), 5.0f);
            EXPECT_LE(times->front(), 10.0f + step);
            float longest = 0;
            for (size_t i = 1; i < times->size(); ++i) {
                const float gap = (*times)[i] - (*times)[i - 1];
                EXPECT_GE(gap, 5.0f - step);
                EXPECT_LE(gap, 20.0f + step);
                longest = std::max(longest, gap);
            }
            EXPECT_GT(longest, 10.0f);  // the later gaps reach past the first one's range
        }
        EXPECT_NE(drives.left, drives.right);  // two chains, not one
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
        built.clear();
    }
}

TEST_F(Hotel01AmbientCarsTest, TheDrivesWaitWhileTimeStandsStillAndEndWithTheRoot) {
    auto& hotel = Load(4);
    // An animator of its own, so that it outlives the scene.
    auto* cars = Platform::GameObject::Create("Cars")->AddComponent<Platform::Animator>(TriggersOnly());
    hotel.carsAnimator = cars;
    Platform::Time::SetTimeScale(0);  // the application lost the focus
    Drives drives = Watch(*cars, 30);
    EXPECT_TRUE(drives.left.empty() && drives.right.empty());
    Platform::Time::SetTimeScale(1);
    drives = Watch(*cars, 10);
    EXPECT_EQ(drives.left.size(), 1u);
    EXPECT_EQ(drives.right.size(), 1u);

    for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
    built.clear();
    drives = Watch(*cars, 60);
    EXPECT_TRUE(drives.left.empty() && drives.right.empty());
}

TEST_F(Hotel01AmbientCarsTest, EachDriveTakesItsCarAcrossTheStreetAndAWayAskedForMeanwhileWaits) {
    auto& hotel = Load(5);
    Platform::Animator& cars = *hotel.carsAnimator;
    hotel.carsAnimator = nullptr;  // the test alone asks for drives
    Platform::Transform& left = *cars.transform().Find("LeftCar");
    Platform::Transform& right = *cars.transform().Find("RightCar");
    pump.Frames(1);
    EXPECT_FALSE(left.gameObject().activeSelf());
    EXPECT_FALSE(right.gameObject().activeSelf());

    cars.SetTrigger(Hotel_01_Zorod::leftDriveTriggerId);
    pump.Frames(1);
    ASSERT_TRUE(cars.GetCurrentAnimatorStateInfo().IsName("LeftDrive"));
    const float length = cars.GetCurrentAnimatorStateInfo().length;
    EXPECT_TRUE(left.gameObject().activeSelf());
    EXPECT_FALSE(right.gameObject().activeSelf());
    const float from = left.position().x;
    cars.SetTrigger(Hotel_01_Zorod::rightDriveTriggerId);
    pump.Frames(int(length / 2 / step));
    EXPECT_TRUE(cars.GetCurrentAnimatorStateInfo().IsName("LeftDrive"));
    EXPECT_FALSE(right.gameObject().activeSelf());
    EXPECT_LT(left.position().x, from - 10);  // well on its way to the left

    // Its drive done, the car is gone and the other one drives.
    pump.Frames(int(length / 2 / step) + 3);
    EXPECT_FALSE(left.gameObject().activeSelf());
    EXPECT_TRUE(cars.GetCurrentAnimatorStateInfo().IsName("RightDrive"));
    EXPECT_TRUE(right.gameObject().activeSelf());
}
