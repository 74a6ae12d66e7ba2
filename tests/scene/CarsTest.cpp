// The cars' views: wheels that turn with the horizontal movement, a car that
// follows its driver's walk, Zev's hold on a car, and the valet parking's barrier.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/characters/HeroObj.h"
#include "scene/characters/MoveAgent2D.h"
#include "scene/entities/ValetParkingObj.h"
#include "scene/transport/CarObj.h"
#include "scene/transport/CarWithDriverObj.h"

using Platform::Vector3;
using World::Core::Direction2D;
using World::Hotel::Transport::CarObj;
using World::Hotel::Transport::CarWithDriverObj;
using World::Hotel::Transport::CreateCar;

namespace {

class CarsTest : public testing::Test {
protected:
    void SetUp() override {
        mesh = std::make_unique<Platform::NavMesh>(Platform::WalkableArea{{{{0, 0}, {20, 0}, {20, 6}, {0, 6}}}});
    }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    // A figure walking 2 units a second from the point.
    World::Core::MoveAgent2D& Driver(Vector3 at) {
        auto* figure = Platform::GameObject::Create("Driver");
        figure->transform().SetPosition(at);
        auto* agent = figure->AddComponent<World::Core::MoveAgent2D>();
        agent->SetNavMesh(mesh.get());
        agent->Init({}, 2.0f);
        return *agent;
    }
    static float Wheel(const CarObj& car, size_t index) { return car.wheels.at(index)->localRotationZ(); }

    std::unique_ptr<Platform::NavMesh> mesh;
    Platform::HeadlessPump pump{0.1f};
};

}  // namespace

TEST_F(CarsTest, WheelsTurnWithTheHorizontalMovementAgainstTheFacing) {
    CarObj& car = CreateCar<CarObj>("Cars/Taxi", " 1", nullptr, {2, 1, 0});
    EXPECT_EQ(car.gameObject().name(), "Taxi 1");
    ASSERT_EQ(car.wheels.size(), 2u);
    pump.Frames(3);
    EXPECT_FLOAT_EQ(Wheel(car, 0), 0);  // standing still

    car.transform().SetPosition({2.1f, 1.5f, 0});  // right, facing right
    pump.Frames(1);
    EXPECT_NEAR(Wheel(car, 0), 0.1f * car.wheelRotateSpeed, 0.01f);
    car.transform().SetPosition({2.1f, 3, 0});  // up only
    pump.Frames(1);
    EXPECT_NEAR(Wheel(car, 1), 0.1f * car.wheelRotateSpeed, 0.01f);

    car.transform().SetPosition({2.0f, 3, 0});  // left while facing right: backwards
    pump.Frames(1);
    EXPECT_NEAR(Wheel(car, 0), 0, 0.01f);
    car.dir = Direction2D::left;
    car.transform().SetPosition({1.9f, 3, 0});  // left while facing left
    pump.Frames(1);
    EXPECT_NEAR(Wheel(car, 0), 0.1f * car.wheelRotateSpeed, 0.01f);
}

TEST_F(CarsTest, ABoundCarFollowsItsDriverFacingItsWayUntilUnbound) {
    World::Core::MoveAgent2D& driver = Driver({10, 2, 0});
    CarWithDriverObj& car = CreateCar<CarWithDriverObj>("Cars/CarWithDriverSedan", "", nullptr, {10, 2, 0});
    ASSERT_TRUE(car.flipScaleObj);
    car.BindTo(&driver);
    EXPECT_TRUE(car.drive);
    const std::vector<Vector3> left{{6, 2, 0}};
    driver.Move(left);
    pump.Frames(5);
    EXPECT_EQ(car.transform().position(), driver.transform().position());
    EXPECT_EQ(car.dir, Direction2D::left);
    EXPECT_FLOAT_EQ(car.flipScaleObj->localScale().x, -1);
    // Moving left while facing left turns the wheels forwards.
    EXPECT_GT(Wheel(car, 0) * car.wheelRotateSpeed, 0);

    car.BindTo(nullptr);
    EXPECT_FALSE(car.drive);
    const Vector3 stayed = car.transform().position();
    pump.Frames(5);
    EXPECT_EQ(car.transform().position(), stayed);
    EXPECT_NE(driver.transform().position(), stayed);
}

TEST_F(CarsTest, ZevLetsGoOnlyOfACarHeStillDrives) {
    auto* object = Platform::GameObject::Create("Zev");
    object->transform().SetPosition({3, 3, 0});
    auto* zev = object->AddComponent<World::Hotel::Characters::ZevObj>();
    zev->agent->SetNavMesh(mesh.get());
    zev->Init({}, 8.0f);
    CarWithDriverObj& first = CreateCar<CarWithDriverObj>("Cars/CarWithDriverSedan", " a", nullptr, {3, 3, 0});
    CarWithDriverObj& second = CreateCar<CarWithDriverObj>("Cars/CarWithDriverSedan", " b", nullptr, {3, 3, 0});
    zev->BindCar(first);
    zev->BindCar(second);  // the first is released
    EXPECT_FALSE(first.bindAgent());
    EXPECT_EQ(second.bindAgent(), zev->agent);
    const std::vector<Vector3> drive{{8, 3, 0}};
    zev->Drive(drive);
    EXPECT_TRUE(zev->drive);
    pump.Frames(20);
    EXPECT_FALSE(zev->drive);  // the drive has ended

    // Someone else drives the car now: Zev's reset leaves it to them.
    World::Core::MoveAgent2D& guest = Driver({8, 3, 0});
    second.BindTo(&guest);
    zev->ResetState();
    EXPECT_EQ(zev->car(), nullptr);
    EXPECT_EQ(second.bindAgent(), &guest);
}

TEST_F(CarsTest, TheBarrierStaysOpenWhileAnyHolderKeepsIt) {
    auto* object = Platform::GameObject::Create("Parking");
    auto* parking = object->AddComponent<World::Hotel::Entities::ValetParkingObj>();
    const int zev = 0, garage = 0;
    parking->OpenCloseBarrierFor(&zev, true);
    parking->OpenCloseBarrierFor(&zev, true);  // the same holder is one hold
    parking->OpenCloseBarrierFor(&garage, true);
    parking->OpenCloseBarrierFor(&zev, false);
    EXPECT_TRUE(parking->barrierOpen());
    parking->OpenCloseBarrierFor(&garage, false);
    EXPECT_FALSE(parking->barrierOpen());

    // A timed hold by a holder that holds already ends with the timeout.
    parking->OpenCloseBarrierFor(&zev, true);
    parking->OpenBarrierWithTimeout(&zev, 1.0f);
    pump.Frames(9);
    EXPECT_TRUE(parking->barrierOpen());
    pump.Frames(3);
    EXPECT_FALSE(parking->barrierOpen());
    // The view gone, the timed close does nothing.
    parking->OpenBarrierWithTimeout(parking, 1.0f);
    Platform::GameObject::DestroyImmediate(object);
    pump.Frames(15);
}
