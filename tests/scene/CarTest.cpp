// Cars on hotel 4's street: a valet car spawned from its template, driven in along the
// parking's spawn path by its driver's walking agent, parked, and driven back out.

#include <gtest/gtest.h>

#include <memory>

#include "HotelSceneFixture.h"
#include "platform/animation/Animator.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/UITemplates.h"
#include "scene/characters/MoveAgent2D.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"
#include "scene/transport/CarWithDriverObj.h"
#include "scene/transport/TransportComponents.h"

using Platform::Vector3;
using World::Core::Direction2D;
using World::Hotel::Transport::CarObj;
using World::Hotel::Transport::CarWithDriverObj;

namespace {

constexpr float near = 1e-3f;

// Turned remembers a single angle, so a test follows one wheel only; a call whose result is
// dropped just sets a new starting point.
class CarTest : public HotelSceneTest {
protected:
    void TearDown() override {
        HotelSceneTest::TearDown();
        Platform::FrameLoop::Reset();
    }
    // The turn of a wheel, in degrees, since the last look.
    float Turned(const Platform::Transform& wheel) {
        const float now = wheel.localRotationZ();
        // The angle may wrap between two looks: from 355 to 5 the difference is -350, which
        // becomes 10. The result lies above -180 and up to 180, so a wheel must turn less than
        // half a turn between looks to be measured rightly.
        float delta = now - lastAngle;
        while (delta > 180) delta -= 360;
        while (delta <= -180) delta += 360;
        lastAngle = now;
        return delta;
    }
    float lastAngle = 0;
};

// The parents' active state counts too. A path that is not found also gives false, so a false
// answer alone does not prove that the part exists.
bool Shown(const CarObj& car, const char* path) {
    const Platform::Transform* part = car.transform().Find(path);
    return part && part->gameObject().activeInHierarchy();
}

}  // namespace

TEST_F(CarTest, AValetCarDrivesInParksAndDrivesOut) {
    auto& hotel = dynamic_cast<World::Hotel::Hotels::Hotel_04_RovOvaraz&>(LoadHotel(4));
    const auto& path = hotel.parking->carSpawnPath;
    const Vector3 start = path.front()->position(), valet = path.back()->position();

    auto* driver = Platform::GameObject::Create("Driver");
    driver->transform().SetPosition(start);
    auto* agent = driver->AddComponent<World::Core::MoveAgent2D>();
    agent->SetNavMesh(mesh.get());
    agent->Init([] { return false; }, 2.0f);

    CarWithDriverObj& car = hotel.SpawnCarWithDriver(start, "_guest7");
    EXPECT_TRUE(car.gameObject().name() == "CarRed_guest7" || car.gameObject().name() == "CarBlue_guest7" ||
                car.gameObject().name() == "CarGreen_guest7")
        << car.gameObject().name();
    ASSERT_EQ(car.wheels.size(), 2u);
    ASSERT_TRUE(car.animator);
    const Platform::Transform& wheel = *car.wheels.front();

    // Drive in: 5.2 units to the right at 2 a second.
    car.BindTo(agent);
    EXPECT_TRUE(car.animator->GetBool("Drive"));
    std::vector<Vector3> route(path.size());
    for (size_t i = 0; i < path.size(); ++i) route[i] = path[i]->position();
    ASSERT_TRUE(agent->Move(route));
    Platform::HeadlessPump pump(0.05f);
    pump.Frames(1);
    Turned(wheel);
    float lastX = car.transform().position().x;
    for (int i = 0; i < 10; ++i) {
        pump.Frames(1);
        const float x = car.transform().position().x;
        EXPECT_NEAR(x, driver->transform().position().x, near) << "the car is where its driver is";
        // At 2 units a second a frame of 0.05 s moves the car by 0.1, which should turn the wheel
        // by -10 degrees while it faces right.
        EXPECT_NEAR(Turned(wheel), (x - lastX) * -100, 0.05f);
        lastX = x;
    }
    EXPECT_EQ(car.flipScaleObj->localScale().x, 1);
    // The 5.2 units take 2.6 s. The 11 frames so far used 0.55 s, so 3 s more are enough to
    // arrive.
    pump.Advance(3);
    EXPECT_NEAR(car.transform().position().x, valet.x, near);

    // Parked: the car stays when its driver walks off.
    car.BindTo(nullptr);
    EXPECT_FALSE(car.animator->GetBool("Drive"));
    // The wheel has made more than a full turn since the last look, so this result means nothing;
    // the call makes the parked angle the starting point for the check below.
    Turned(wheel);
    agent->Move(std::vector<Vector3>{hotel.parking->guestAwaitPoint->position()});
    pump.Advance(1);
    EXPECT_NEAR(car.transform().position().x, valet.x, near);
    EXPECT_NEAR(Turned(wheel), 0, near);

    // Driven out to the left: mirrored, and the wheels still roll forwards.
    driver->transform().SetPosition(valet);
    // The driver was put back at the car first, because a bound car takes its driver's position
    // and would otherwise jump to where he had walked.
    car.BindTo(agent);
    const auto& away = hotel.parking->carLeaveValetPointPath;
    std::vector<Vector3> back(away.size());
    for (size_t i = 0; i < away.size(); ++i) back[i] = away[i]->position();
    ASSERT_TRUE(agent->Move(back));
    pump.Frames(2);
    Turned(wheel);
    lastX = car.transform().position().x;
    pump.Frames(1);
    EXPECT_EQ(car.dir, Direction2D::left);
    EXPECT_EQ(car.flipScaleObj->localScale().x, -1);
    const float moved = car.transform().position().x - lastX;
    EXPECT_LT(moved, 0);
    // A move of -0.1 gives -(-0.1 * -100) = -10 degrees, the same sign as on the way in: the
    // mirrored scale turns the picture of the wheel around as well.
    EXPECT_NEAR(Turned(wheel), -(moved * -100), 0.05f);
}

TEST_F(CarTest, WheelsTurnOnlyWithHorizontalMotion) {
    auto* object = Platform::GameObject::Create("Taxi");
    object->SetActive(false);
    auto* wheel = Platform::GameObject::Create("Wheel", &object->transform());
    auto* car = object->AddComponent<CarObj>();
    // The wheel is set by hand while the object is inactive, so the car first becomes active with
    // its wheel in place.
    car->wheels = {&wheel->transform()};
    object->SetActive(true);
    Platform::HeadlessPump pump(0.05f);
    pump.Frames(3);
    EXPECT_NEAR(Turned(wheel->transform()), 0, near) << "standing still";
    object->transform().SetPosition({0, 2, 0});  // up the street only
    pump.Frames(1);
    EXPECT_NEAR(Turned(wheel->transform()), 0, near);
    object->transform().SetPosition({-0.5f, 2, 0});  // left while facing right: backwards
    pump.Frames(1);
    // From x = 0 to -0.5 the turn is -0.5 * -100 = 50 degrees. It follows the distance, not the
    // time, so a single frame shows it all.
    EXPECT_NEAR(Turned(wheel->transform()), 50, near);
    car->dir = Direction2D::left;
    object->transform().SetPosition({-1, 2, 0});
    pump.Frames(1);
    // The same step of -0.5 as before, but with `dir` set to left the sign flips.
    EXPECT_NEAR(Turned(wheel->transform()), -50, near);
}

TEST_F(CarTest, EveryCarTemplateParksOrDrivesWithItsExhaustPuffing) {
    World::Hotel::Transport::CarTemplateRegistry();
    Platform::HeadlessPump pump(0.05f);
    for (const char* path : {"Cars/CarRed", "Cars/CarBlue", "Cars/CarGreen", "Cars/Taxi"}) {
        SCOPED_TRACE(path);
        auto& car = *Platform::UITemplates::Instantiate(path, nullptr).GetComponent<CarObj>();
        ASSERT_TRUE(car.animator);
        pump.Frames(2);
        EXPECT_TRUE(car.animator->GetCurrentAnimatorStateInfo().IsName("Park"));
        // Shown would also be false for a missing part; the check after SetDrive(true) proves that
        // this path exists.
        EXPECT_FALSE(Shown(car, "Flip/Puff1"));

        car.SetDrive(true);
        pump.Frames(2);
        EXPECT_TRUE(car.animator->GetCurrentAnimatorStateInfo().IsName("Drive"));
        EXPECT_TRUE(Shown(car, "Flip/Puff1"));
        EXPECT_TRUE(Shown(car, "Flip/Puff2"));
        // Compared with the height three frames (0.15 s) later, so the two looks must fall on
        // different heights of the bounce.
        const float bodyY = car.transform().Find("Flip/Body")->localPosition().y;
        pump.Frames(3);
        EXPECT_NE(car.transform().Find("Flip/Body")->localPosition().y, bodyY) << "the body bounces";

        car.SetDrive(false);
        pump.Frames(1);
        EXPECT_TRUE(car.animator->GetCurrentAnimatorStateInfo().IsName("Park"));
        EXPECT_FALSE(Shown(car, "Flip/Puff1"));
        // Each car goes before the next template is tried, so that only one of them is in the
        // scene at a time.
        Platform::GameObject::DestroyImmediate(&car.gameObject());
    }
}

// Hotel 1 stands in for the hotels without such cars; the others are not loaded here. The spawn
// has to throw, and any type derived from std::exception will do.
TEST_F(CarTest, OnlyTheFourthHotelHasCarsWithDrivers) {
    auto& hotel = LoadHotel(1);
    EXPECT_TRUE(hotel.CarTemplates().empty());
    EXPECT_THROW(hotel.SpawnCarWithDriver({}, ""), std::exception);
}
