#pragma once
// Component types the scene file tests register: a hotel root with its stand
// point and rooms, and a room with a guest point.

#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace SceneFileTest {

using Platform::Ref;

struct TestRoom : Platform::Component {
    Ref<Platform::Transform> guestPoint;
    int upgrade = 0;
};

// The abstract root every hotel extends.
struct TestHotelBase : Platform::Component {
    Ref<Platform::Transform> standPoint;
    std::vector<Ref<TestRoom>> rooms;
};

struct TestHotel : TestHotelBase {
    float speed = 0;
    std::string title;
    bool roomsSetOnAwake = false;

    void Awake() override { roomsSetOnAwake = !rooms.empty() && rooms[0] != nullptr; }
};

inline Platform::ComponentRegistry Registry() {
    Platform::ComponentRegistry registry;
    registry.Add<TestRoom>("TestRoom").WalkPoint("guestPoint", &TestRoom::guestPoint).Field("upgrade", &TestRoom::upgrade);
    registry.AddAbstract<TestHotelBase>("TestHotelBase")
        .WalkPoint("standPoint", &TestHotelBase::standPoint)
        .Field("rooms", &TestHotelBase::rooms);
    registry.Add<TestHotel>("TestHotel")
        .Extends<TestHotelBase>()
        .Field("speed", &TestHotel::speed)
        .Field("title", &TestHotel::title);
    return registry;
}

inline std::string Fixture(const std::string& name) { return std::string(HOTEL_TEST_DIR) + "/scenes/" + name; }

}  // namespace SceneFileTest
