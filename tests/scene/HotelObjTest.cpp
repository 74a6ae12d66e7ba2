/*
 * Builds a small hotel from a scene text held in the code and checks how its root object numbers
 * places, chooses queue layouts, spawns a character and is found. The fixture fills a component
 * registry, builds the scene and looks up the hotel before each test, then destroys the built
 * roots afterwards. Tests may therefore change the hotel freely, since the next one gets a fresh
 * copy. The expected ids and positions follow from the scene text, where each place stands at an x
 * equal to the id it should receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileLoader.h"
#include "scene/HotelComponents.h"
#include "scene/QueueLayoutCheck.h"
#include "scene/hotels/HotelObj.h"

using Model::Director::QueueOrderType;
using Platform::Vector3;
using World::Hotel::Hotels::HotelObj;

namespace {

// Three rooms, two order places, two sleep capsules, and two queue layouts that
// both serve check-in.
constexpr const char* placesScene = R"({"objects": [{"name": "Hotel",
    "components": [{"type": "Hotel_01_Zorod",
        "rooms": [{"ref": "Hotel/R0"}, {"ref": "Hotel/R1"}, {"ref": "Hotel/R2"}],
        "orderPlaces": [{"ref": "Hotel/O0"}, {"ref": "Hotel/O1"}],
        "sleepCapsules": [{"ref": "Hotel/C0"}, {"ref": "Hotel/C1"}],
        "guestQueueInfos": [{"ref": "Hotel/Q0"}, {"ref": "Hotel/Q1"}]}],
    "children": [
        {"name": "R0", "position": [0, 0], "components": [{"type": "RoomObj", "upgradeId": "esRoom",
            "guestPoint": {"ref": "Hotel/R0"}, "leftDeliveryPoint": {"ref": "Hotel/R0"}, "rightDeliveryPoint": {"ref": "Hotel/R0"}}]},
        {"name": "R1", "position": [1, 0], "components": [{"type": "RoomObj", "upgradeId": "llRoomRed",
            "guestPoint": {"ref": "Hotel/R1"}, "leftDeliveryPoint": {"ref": "Hotel/R1"}, "rightDeliveryPoint": {"ref": "Hotel/R1"}}]},
        {"name": "R2", "position": [2, 0], "components": [{"type": "RoomObj", "upgradeId": "esRoom",
            "guestPoint": {"ref": "Hotel/R2"}, "leftDeliveryPoint": {"ref": "Hotel/R2"}, "rightDeliveryPoint": {"ref": "Hotel/R2"}}]},
        {"name": "O0", "position": [3, 0], "components": [{"type": "OrderPlaceObj",
            "guestPoint": {"ref": "Hotel/O0"}, "leftDeliveryPoint": {"ref": "Hotel/O0"}, "rightDeliveryPoint": {"ref": "Hotel/O0"}}]},
        {"name": "O1", "position": [4, 0], "components": [{"type": "OrderPlaceObj",
            "guestPoint": {"ref": "Hotel/O1"}, "leftDeliveryPoint": {"ref": "Hotel/O1"}, "rightDeliveryPoint": {"ref": "Hotel/O1"}}]},
        {"name": "C0", "position": [5, 0], "components": [{"type": "SleepCapsuleObj", "upgradeId": "nlSleepCapsules",
            "guestPoint": {"ref": "Hotel/C0"}}]},
        {"name": "C1", "position": [6, 0], "components": [{"type": "SleepCapsuleObj", "upgradeId": "nlSleepCapsules",
            "guestPoint": {"ref": "Hotel/C1"}}]},
        {"name": "Q0", "position": [0, 5], "components": [{"type": "GuestSimpleQueueInfo", "orderTypes": ["checkIn"],
            "headPos": {"ref": "Hotel/Q0"}}]},
        {"name": "Q1", "position": [9, 5], "components": [{"type": "GuestSimpleQueueInfo", "orderTypes": ["checkOut", "checkIn"],
            "headPos": {"ref": "Hotel/Q1"}}]}]}]})";

class HotelObjTest : public testing::Test {
protected:
    void SetUp() override {
        World::Hotel::RegisterHotelSceneComponents(registry);
        // The registry has to be filled first, because the loader turns the "type" names of the
        // scene text into components through it.
        built = Platform::SceneFileLoader(registry).Build(Platform::SceneFile::Parse(placesScene, "places.json"));
        // GetHotel searches the loaded scenes, so it can only succeed after the build.
        hotel = &HotelObj::GetHotel();
    }
    void TearDown() override {
        // A hotel left standing would be there for the next test's GetHotel to find.
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
    }

    Platform::ComponentRegistry registry;
    std::vector<Platform::GameObject*> built;
    // Borrowed from the objects in built, and dangling as soon as those roots are destroyed.
    HotelObj* hotel = nullptr;
};

}  // namespace

TEST_F(HotelObjTest, PlacesAreNumberedRoomsThenOrderPlacesThenCapsules) {
    // The second round must give the same ids as the first: numbering starts again at 0 and does
    // not go on from the last id. Rooms take 0 to 2, order places 3 and 4, capsules 5 and 6.
    for (int round = 0; round < 2; ++round) {
        hotel->NumberPlaces();
        EXPECT_EQ(hotel->rooms[2]->id(), 2);
        EXPECT_EQ(hotel->orderPlaces[0]->id(), 3);
        EXPECT_EQ(hotel->checkinablePlaceOnlyIds(), (std::vector<int32_t>{5, 6}));
    }
    const auto guests = hotel->GetPlaceGuestPositions();
    const auto deliveries = hotel->GetPlaceDeliveryPositions();
    // 3 rooms + 2 order places + 2 capsules = 7 guest positions, keyed by place id. Id 6 is the
    // last capsule, C1, at x = 6.
    EXPECT_EQ(guests.size(), 7u);
    EXPECT_EQ(guests.at(6), Vector3(6, 0, 0));
    EXPECT_EQ(deliveries.size(), 5u);  // capsules are not served
    EXPECT_EQ(deliveries.at(4).first, Vector3(4, 0, 0));
    EXPECT_FALSE(deliveries.contains(5));
    EXPECT_EQ(hotel->sleepCapsules[0]->cleaningPos(), Vector3());  // no cleaning point

    // Id 1 is R1, the one room with this upgrade. Id 3 is already past the rooms, which gives an
    // empty result and no error.
    EXPECT_EQ(hotel->RoomToUpgrade(1), Model::Director::Upgrades::UpgradeId::llRoomRed);
    EXPECT_EQ(hotel->RoomToUpgrade(3), std::nullopt);  // an order place
}

TEST_F(HotelObjTest, TheFirstLayoutOfAKindServesItWhileTheLastGivesItsHeadToTheModel) {
    // Both layouts list checkIn, and the search stops at index 0. Only the second lists checkOut,
    // and a kind that no layout lists gives null.
    EXPECT_EQ(hotel->GetQueueInfo(QueueOrderType::checkIn), hotel->guestQueueInfos[0].Get());
    EXPECT_EQ(hotel->GetQueueInfo(QueueOrderType::checkOut), hotel->guestQueueInfos[1].Get());
    EXPECT_EQ(hotel->GetQueueInfo(QueueOrderType::trCamera), nullptr);
    const auto heads = hotel->GetQueuePositions();
    // Three listings make two entries, because the map holds one head per kind. Q1 comes after Q0
    // and replaces its checkIn head, so (9, 5) remains and (0, 5) is lost.
    EXPECT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads.at(QueueOrderType::checkIn), Vector3(9, 5, 0));
}

TEST_F(HotelObjTest, TheSceneCheckRejectsTwoLayoutsOfOneKind) {
    EXPECT_EQ(World::Hotel::QueueLayoutProblems(*hotel),
              (std::vector<std::string>{"guestQueueInfos[1] serves checkIn, which guestQueueInfos[0] serves already"}));
    // With checkIn gone from the second layout each kind is listed once, so the list of problems
    // is empty. The check reads the live components, so the change counts without a rebuild.
    hotel->guestQueueInfos[1]->orderTypes = {QueueOrderType::checkOut};
    EXPECT_TRUE(World::Hotel::QueueLayoutProblems(*hotel).empty());
}

TEST_F(HotelObjTest, WithoutAConfettiAnimatorTheConfettiDoesNothing) {
    // The scene text names no animator. Were one present, the call below would prove nothing, so
    // the test stops here.
    ASSERT_FALSE(hotel->confettiAnimator);
    EXPECT_NO_THROW(hotel->PlayConfettiAnim());
}

TEST_F(HotelObjTest, ASpawnedCharacterIsNamedLikeItsTemplate) {
    // The object's name is the last part of the template path, without the folder. This scene sets
    // no charContainer, so the hotel's own transform becomes the parent.
    Platform::GameObject& zev = hotel->SpawnCharacter("Characters/Zev", {2, 3, 0}, nullptr);
    EXPECT_EQ(zev.name(), "Zev");
    EXPECT_EQ(zev.transform().parent(), &hotel->transform());  // the root, without a container
    EXPECT_EQ(zev.transform().position(), Vector3(2, 3, 0));
}

TEST_F(HotelObjTest, NoHotelInTheLoadedScenes) {
    for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
    // Emptying the list keeps TearDown from destroying the same roots a second time. The hotel
    // pointer is dangling from here on and must not be used.
    built.clear();
    EXPECT_THROW(HotelObj::GetHotel(), Core::Utils::NullReferenceError);
}
