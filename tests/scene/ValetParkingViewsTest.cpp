// The views of the valet parking: Zev's hold on the car he drives, and the
// barrier that stays open while anyone holds it.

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
#include "scene/transport/CarWithDriverObj.h"

using Platform::Vector3;
using World::Hotel::Transport::CarWithDriverObj;

namespace {

class ValetParkingViewsTest : public testing::Test {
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
    static CarWithDriverObj& Car(const char* name, Vector3 at) {
        auto* object = Platform::GameObject::Create(name);
        object->transform().SetPosition(at);
        return *object->AddComponent<CarWithDriverObj>();
    }

    std::unique_ptr<Platform::NavMesh> mesh;
    Platform::HeadlessPump pump{0.1f};
};

}  // namespace

TEST_F(ValetParkingViewsTest, ZevLetsGoOnlyOfACarHeStillDrives) {
    auto* object = Platform::GameObject::Create("Zev");
    object->transform().SetPosition({3, 3, 0});
    auto* zev = object->AddComponent<World::Hotel::Characters::ZevObj>();
    zev->agent->SetNavMesh(mesh.get());
    zev->Init({}, 8.0f);
    CarWithDriverObj& first = Car("First", {3, 3, 0});
    CarWithDriverObj& second = Car("Second", {3, 3, 0});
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

TEST_F(ValetParkingViewsTest, TheBarrierStaysOpenWhileAnyHolderKeepsIt) {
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
