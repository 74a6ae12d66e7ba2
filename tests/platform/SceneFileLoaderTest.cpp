#include <gtest/gtest.h>

#include "SceneFileTestComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNavMesh.h"

using Platform::GameObject;
using Platform::SceneFile;
using Platform::SceneFileError;
using Platform::SceneFileLoader;
using SceneFileTest::TestHotel;
using SceneFileTest::TestRoom;

namespace {

class SceneFileLoaderTest : public testing::Test {
protected:
    void TearDown() override {
        for (GameObject* root : built) GameObject::DestroyImmediate(root);
    }

    Platform::ComponentRegistry registry = SceneFileTest::Registry();
    std::vector<GameObject*> built;
};

}  // namespace

TEST_F(SceneFileLoaderTest, BuildsObjectsComponentsAndReferencesBeforeAnythingWakes) {
    built = SceneFileLoader(registry).Build(SceneFile::Load(SceneFileTest::Fixture("l_hotel.json")));
    ASSERT_EQ(built.size(), 1u);
    GameObject& root = *built[0];
    EXPECT_EQ(root.name(), "Hotel");
    EXPECT_TRUE(root.activeInHierarchy());

    auto* hotel = root.GetComponent<TestHotel>();
    ASSERT_NE(hotel, nullptr);
    EXPECT_TRUE(hotel->roomsSetOnAwake);
    EXPECT_EQ(hotel->speed, 3.0f);
    EXPECT_EQ(hotel->title, "L");
    EXPECT_EQ(hotel->standPoint.Get(), root.transform().Find("Points/Stand"));

    Platform::Transform* roomObject = root.transform().Find("Rooms/Room1");
    ASSERT_NE(roomObject, nullptr);
    ASSERT_EQ(hotel->rooms.size(), 1u);
    EXPECT_EQ(hotel->rooms[0].Get(), roomObject->gameObject().GetComponent<TestRoom>());
    EXPECT_EQ(hotel->rooms[0]->upgrade, 2);
    Platform::Vector3 guest = hotel->rooms[0]->guestPoint->position();
    EXPECT_NEAR(guest.x, 0.5f, 1e-5f);
    EXPECT_NEAR(guest.y, 3.5f, 1e-5f);
    EXPECT_FALSE(root.transform().Find("Rooms/Closed")->gameObject().activeSelf());

    auto* navigation = root.GetComponent<Platform::SceneNavMesh>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(navigation->mesh().Contains(guest));
}

TEST_F(SceneFileLoaderTest, UiObjectsArePlacedByTheirRectangleUnderTheParent) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, Platform::TransformKind::rect);
    built.push_back(canvas);
    auto objects = SceneFileLoader(registry).Build(
        SceneFile::Parse(R"({"objects": [{"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-20, -20], "anchoredPosition": [5, 0]}}]})",
                         "popup.json"),
        &canvas->transform());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->transform().parent(), &canvas->transform());
    auto& rect = dynamic_cast<Platform::RectTransform&>(objects[0]->transform());
    EXPECT_EQ(rect.anchorMax(), Platform::Vector2(1, 1));
    EXPECT_EQ(rect.sizeDelta(), Platform::Vector2(-20, -20));
    EXPECT_EQ(rect.anchoredPosition(), Platform::Vector2(5, 0));
}

TEST_F(SceneFileLoaderTest, ErrorsNameTheFileTheObjectAndTheFieldAndLeaveNothingBuilt) {
    struct Case {
        const char* components;
        const char* error;
    } cases[] = {
        {R"([{"type": "Fountain"}])", "f.json: A/B: unknown component type \"Fountain\""},
        {R"([{"type": "TestHotelBase"}])", "f.json: A/B: component type TestHotelBase is abstract"},
        {R"([{"type": "TestRoom", "upgrade": "two"}])", "f.json: A/B: TestRoom.upgrade: expected a number, found a text"},
        {R"([{"type": "TestRoom", "upgrade": 2.5}])", "f.json: A/B: TestRoom.upgrade: expected a whole number, found 2.5"},
        {R"([{"type": "TestRoom", "guestPoint": {"ref": "A/C"}}])", "f.json: A/B: TestRoom.guestPoint: \"A/C\" does not exist"},
        {R"([{"type": "TestHotel", "rooms": [{"ref": "A"}]}])", "f.json: A/B: TestHotel.rooms: \"A\" has no TestRoom"},
        {R"([{"type": "TestRoom", "floor": 1}])", "f.json: A/B: TestRoom has no field \"floor\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.components);
        std::string text = std::string(R"({"objects": [{"name": "A", "children": [{"name": "B", "components": )") +
                           c.components + "}]}]}";
        try {
            SceneFileLoader(registry).Build(SceneFile::Parse(text, "f.json"));
            ADD_FAILURE() << "no error";
        } catch (const SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_EQ(Platform::SceneManager::Find("A"), nullptr);
    }
}

// The prepared form of a scene carries its mesh: loading that builds none.
TEST_F(SceneFileLoaderTest, AMeshTheFileCarriesIsTakenInsteadOfBuilt) {
    SceneFile file = SceneFile::Load(SceneFileTest::Fixture("l_hotel.json"));
    ASSERT_TRUE(file.walkableArea);
    const Platform::NavMesh mesh(*file.walkableArea);
    file.navMeshTiles = mesh.TileData();
    const std::size_t buildsBefore = Platform::NavMesh::BuiltCount();
    built = SceneFileLoader(registry).Build(file);
    EXPECT_EQ(Platform::NavMesh::BuiltCount(), buildsBefore);
    auto* navigation = built.at(0)->GetComponent<Platform::SceneNavMesh>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->mesh().TileData(), mesh.TileData());

    file.navMeshTiles.resize(file.navMeshTiles.size() / 2);
    EXPECT_THROW(SceneFileLoader(registry).Build(file), SceneFileError);
}
