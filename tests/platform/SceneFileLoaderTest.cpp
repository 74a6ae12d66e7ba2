/*
 * Checks how the text of a scene file becomes live objects. SceneFile parses the text, and
 * SceneFileLoader builds objects, components and references from it with the help of a registry of
 * component types. Building can go straight from the file or through a plan made by Prepare, which
 * can be used repeatedly but belongs to the one SceneFile object it was made from. Several tests
 * run both ways and expect the same objects or the same error text. Roots that a test builds go
 * into the fixture's list, which destroys them at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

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

// Gives each test its own registry, so a type added in one test is unknown in the next, and cleans
// up the scene afterwards. Objects built under a parent need no entry in the list, as they go with
// the parent.
class SceneFileLoaderTest : public testing::Test {
protected:
    void TearDown() override {
        // Destroys at once, since no frame is pumped here that would carry out a delayed
        // destruction.
        for (GameObject* root : built) GameObject::DestroyImmediate(root);
    }

    Platform::ComponentRegistry registry = SceneFileTest::Registry();
    // The roots to destroy. Tests fill it before their first ASSERT on the result, because a
    // failed ASSERT leaves the test body early.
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
    // Components must wake after their references are filled in; a loader that woke each one as it
    // was added would fail here.
    EXPECT_TRUE(hotel->roomsSetOnAwake);
    EXPECT_EQ(hotel->speed, 3.0f);
    EXPECT_EQ(hotel->title, "L");
    // A reference to a Transform field gives the transform of the object at that path.
    EXPECT_EQ(hotel->standPoint.Get(), root.transform().Find("Points/Stand"));

    Platform::Transform* roomObject = root.transform().Find("Rooms/Room1");
    ASSERT_NE(roomObject, nullptr);
    ASSERT_EQ(hotel->rooms.size(), 1u);
    // The same kind of path gives the component when the field's type is a component: the room on
    // that object, not the object itself.
    EXPECT_EQ(hotel->rooms[0].Get(), roomObject->gameObject().GetComponent<TestRoom>());
    EXPECT_EQ(hotel->rooms[0]->upgrade, 2);
    Platform::Vector3 guest = hotel->rooms[0]->guestPoint->position();
    EXPECT_NEAR(guest.x, 0.5f, 1e-5f);
    EXPECT_NEAR(guest.y, 3.5f, 1e-5f);
    // The inactive object is built too, and Find reaches it.
    EXPECT_FALSE(root.transform().Find("Rooms/Closed")->gameObject().activeSelf());

    auto* navigation = root.GetComponent<Platform::SceneNavMesh>();
    ASSERT_NE(navigation, nullptr);
    // The mesh has to agree with world positions: the guest point, read through its parents, must
    // lie on it.
    EXPECT_TRUE(navigation->mesh().Contains(guest));
}

TEST_F(SceneFileLoaderTest, UiObjectsArePlacedByTheirRectangleUnderTheParent) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, Platform::TransformKind::rect);
    // Popup is built beneath the canvas and goes with it, so the canvas is all that needs listing.
    built.push_back(canvas);
    auto objects = SceneFileLoader(registry).Build(
        SceneFile::Parse(R"({"objects": [{"name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-20, -20], "anchoredPosition": [5, 0]}}]})",
                         "popup.json"),
        &canvas->transform());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->transform().parent(), &canvas->transform());
    // A cast to a reference throws when the type is wrong, so this line also checks that "rect" in
    // the file made a RectTransform and not a plain Transform.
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
        // The kind just before has its own fields: this one's are looked up anew.
        {R"([{"type": "TestRoom", "upgrade": 1}, {"type": "TestRoom", "floor": 1}])",
         "f.json: A/B: TestRoom has no field \"floor\""},
        {R"([{"type": "TestRoom"}, {"type": "TestRoom", "upgrade": 1, "floor": 1}])",
         "f.json: A/B: TestRoom has no field \"floor\""},
    };
    // Runs every case first straight from the file and then from a plan, with the same message
    // expected. Among them, 2.5 for a whole number is refused, not rounded, and a reference to "A"
    // fails although A exists, because it has no TestRoom.
    for (auto& c : cases) {
        SCOPED_TRACE(c.components);
        // The components sit on B inside A, which is why each message places its error at "A/B".
        std::string text = std::string(R"({"objects": [{"name": "A", "children": [{"name": "B", "components": )") +
                           c.components + "}]}]}";
        try {
            SceneFileLoader(registry).Build(SceneFile::Parse(text, "f.json"));
            // Reached when nothing was thrown. ADD_FAILURE notes it and lets the other cases run,
            // unlike FAIL, which would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // A was created before the fault in its child came up, or not at all; either way no part
        // of it may stay in the scene.
        EXPECT_EQ(Platform::SceneManager::Find("A"), nullptr);
        // A plan fails the same way each time it is built.
        const SceneFile file = SceneFile::Parse(text, "f.json");
        const SceneFileLoader loader(registry);
        // Prepare does not throw for a faulty file: it stands outside the try block, and the error
        // is expected from Build.
        auto plan = loader.Prepare(file);
        // The second round shows that a failed build leaves the plan as it was.
        for (int round = 0; round < 2; ++round) {
            try {
                loader.Build(file, *plan, nullptr);
                ADD_FAILURE() << "no error from the plan";
            } catch (const SceneFileError& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
            EXPECT_EQ(Platform::SceneManager::Find("A"), nullptr);
        }
    }
}

// Components of one kind in a row, their fields named in other orders and numbers, and
// the kind changing in between: each field reaches its own member.
TEST_F(SceneFileLoaderTest, ComponentsOfOneKindInARowEachBindTheirOwnFields) {
    const SceneFile file = SceneFile::Parse(R"({"objects": [{"name": "A", "children": [
        {"name": "B", "components": [{"type": "TestHotel", "speed": 1, "title": "b"}]},
        {"name": "C", "components": [{"type": "TestHotel", "title": "c", "speed": 2},
                                     {"type": "TestHotel", "title": "c2"}]},
        {"name": "D", "components": [{"type": "TestHotel", "speed": 4, "standPoint": {"ref": "A/B"}, "title": "d"}]},
        {"name": "E", "components": [{"type": "TestRoom", "upgrade": 5}, {"type": "TestHotel", "speed": 6}]}]}]})",
                                            "row.json");
    const SceneFileLoader loader(registry);
    auto plan = loader.Prepare(file);
    // Whole means that the plan found each type and field it needs, which the first build from it
    // relies on.
    EXPECT_TRUE(SceneFileLoader::IsWhole(*plan));
    for (int fromPlan = 0; fromPlan < 2; ++fromPlan) {
        SCOPED_TRACE(fromPlan);
        // The first round builds without the plan, the second with it. The roots of both are
        // appended to the list, so the first A is still in the scene while the second is built.
        auto roots = fromPlan ? loader.Build(file, *plan, nullptr) : loader.Build(file);
        built.insert(built.end(), roots.begin(), roots.end());
        Platform::Transform& a = roots.at(0)->transform();
        // Gives all TestHotel components of an object in their order in the file, as C holds two
        // of them.
        auto hotels = [&](const char* path) { return a.Find(path)->gameObject().GetComponents<TestHotel>(); };
        struct Expected {
            const char* path;
            size_t index;
            float speed;
            const char* title;
        } expected[] = {{"B", 0, 1, "b"}, {"C", 0, 2, "c"}, {"C", 1, 0, "c2"}, {"D", 0, 4, "d"}, {"E", 0, 6, ""}};
        // The second hotel on C names a title but no speed and must show 0, its default; a 2 there
        // would have leaked from the hotel before it. E has the reverse case, a speed without a
        // title.
        for (const Expected& e : expected) {
            SCOPED_TRACE(std::string(e.path) + " " + std::to_string(e.index));
            auto found = hotels(e.path);
            ASSERT_GT(found.size(), e.index);
            EXPECT_EQ(found[e.index]->speed, e.speed);
            EXPECT_EQ(found[e.index]->title, e.title);
        }
        // By the second round two objects named A exist. The reference has to lead to the B of the
        // same copy, so it is compared with what this round's root finds.
        EXPECT_EQ(hotels("D")[0]->standPoint.Get(), a.Find("B"));
        EXPECT_EQ(a.Find("E")->gameObject().GetComponent<TestRoom>()->upgrade, 5);
    }
}

TEST_F(SceneFileLoaderTest, AFileBuiltAgainFromItsPlanGivesEachCopyItsOwnObjects) {
    const SceneFile file = SceneFile::Load(SceneFileTest::Fixture("l_hotel.json"));
    const SceneFileLoader loader(registry);
    auto plan = loader.Prepare(file);
    // One plan, two builds. Each result is checked against its own root, which fails if the plan
    // kept a pointer to an object of the first copy.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        auto roots = loader.Build(file, *plan, nullptr);
        built.insert(built.end(), roots.begin(), roots.end());
        ASSERT_EQ(roots.size(), 1u);
        GameObject& root = *roots[0];
        auto* hotel = root.GetComponent<TestHotel>();
        ASSERT_NE(hotel, nullptr);
        EXPECT_TRUE(hotel->roomsSetOnAwake);
        EXPECT_EQ(hotel->speed, 3.0f);
        EXPECT_EQ(hotel->standPoint.Get(), root.transform().Find("Points/Stand"));
        ASSERT_EQ(hotel->rooms.size(), 1u);
        EXPECT_EQ(hotel->rooms[0].Get(), root.transform().Find("Rooms/Room1")->gameObject().GetComponent<TestRoom>());
        // A reference inside a referenced component must stay within the copy as well, not just
        // the hotel's own ones.
        EXPECT_EQ(hotel->rooms[0]->guestPoint.Get(), root.transform().Find("Rooms/Room1/Guest"));
        EXPECT_FALSE(root.transform().Find("Rooms/Closed")->gameObject().activeSelf());
        EXPECT_NE(root.GetComponent<Platform::SceneNavMesh>(), nullptr);
    }
    EXPECT_NE(built[0], built[1]);
}

// A reference finds what SceneFile::Find finds: the first of equally named siblings,
// never an object whose name holds "/"; with a plan as without.
TEST_F(SceneFileLoaderTest, APlanResolvesAPathAsTheFileFindsIt) {
    struct Case {
        const char* path;
        float x;  // the local x of the object found; none: the error
        const char* error;
    } cases[] = {
        {"A/S", 1, ""},
        {"A/S/X", 2, ""},
        {"A/p", 0, "f.json: A: TestRoom.guestPoint: \"A/p\" does not exist"},
        {"B/Z", 7, ""},  // past the whole of A
        {"B/Z/X", 0, "f.json: A: TestRoom.guestPoint: \"B/Z/X\" does not exist"},
        {"A/S/Y", 0, "f.json: A: TestRoom.guestPoint: \"A/S/Y\" does not exist"},
        {"A/p/q", 0, "f.json: A: TestRoom.guestPoint: \"A/p/q\" does not exist"},
        {"A/", 0, "f.json: A: TestRoom.guestPoint: \"A/\" does not exist"},
        {"S", 0, "f.json: A: TestRoom.guestPoint: \"S\" does not exist"},
    };
    // "A/S/Y" fails although the second S has a Y: the path goes into the first S and does not
    // turn back to try its sibling.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The TestRoom that holds the reference sits on the root A, so the messages name "A" and
        // not the path that was looked for.
        SceneFile file = SceneFile::Parse(
            std::string(R"({"objects": [{"name": "A", "components": [{"type": "TestRoom", "guestPoint": {"ref": ")") +
                c.path + R"("}}], "children": [
                {"name": "S", "position": [1, 0, 0], "children": [{"name": "X", "position": [1, 0, 0]}]},
                {"name": "S", "position": [3, 0, 0], "children": [{"name": "Y"}]},
                {"name": "p", "position": [5, 0, 0]}]},
                {"name": "B", "children": [{"name": "Z", "position": [7, 0, 0]}]}]})",
            "f.json");
        // Files may not name an object so; a file made in code might.
        file.objects[0].children.back().name = "p/q";
        // The plan is made after the rename, so both ways of building see the object as "p/q".
        // Neither "A/p" nor "A/p/q" may find it.
        const SceneFileLoader loader(registry);
        auto plan = loader.Prepare(file);
        for (bool planned : {false, true}) {
            SCOPED_TRACE(planned ? "planned" : "alone");
            try {
                auto roots = planned ? loader.Build(file, *plan, nullptr) : loader.Build(file);
                built.insert(built.end(), roots.begin(), roots.end());
                // Reached when the build succeeded, so a case that expects an error fails here
                // instead of passing silently.
                EXPECT_STREQ(c.error, "");
                auto* room = roots.at(0)->GetComponent<TestRoom>();
                ASSERT_NE(room->guestPoint.Get(), nullptr);
                // This is the world position, which adds up the parents: X lies 1 from an S that
                // is itself at 1, giving 2. Picking the second S would give 3 for "A/S".
                EXPECT_FLOAT_EQ(room->guestPoint->position().x, c.x);
            } catch (const SceneFileError& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
        }
    }
}

TEST_F(SceneFileLoaderTest, APlanIsWholeWhenItFoundEveryTypeAndFieldAndFitsItsOwnFileAlone) {
    // Deliberately not registered at first, so plans made before the registration further down
    // cannot know it.
    struct LaterPart : Platform::Component {};
    struct Case {
        const char* components;
        bool whole;
    } cases[] = {
        {R"([{"type": "TestRoom", "upgrade": 2}, {"type": "TestHotel", "speed": 1}])", true},
        {R"([{"type": "LaterPart"}])", false},
        {R"([{"type": "TestHotelBase"}])", false},
        {R"([{"type": "TestRoom", "floor": 1}])", false},
    };
    const SceneFileLoader loader(registry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        const SceneFile file =
            SceneFile::Parse(std::string(R"({"objects": [{"name": "A", "components": )") + c.components + "}]}", "f.json");
        auto plan = loader.Prepare(file);
        EXPECT_EQ(SceneFileLoader::IsWhole(*plan), c.whole);
        // Fitting and being whole are separate: a plan with gaps still belongs to its file.
        EXPECT_TRUE(loader.Fits(*plan, file));
        // An equal copy is still another object. The plan is refused for it with a logic_error, a
        // mistake of the caller, rather than the SceneFileError that a faulty file gives.
        const SceneFile copy = file;
        EXPECT_FALSE(loader.Fits(*plan, copy));
        EXPECT_THROW(loader.Build(copy, *plan, nullptr), std::logic_error);
    }
    // A type registered after a plan that lacked it: a plan made again finds it.
    const SceneFile file = SceneFile::Parse(R"({"objects": [{"name": "A", "components": [{"type": "LaterPart"}]}]})", "f.json");
    auto plan = loader.Prepare(file);
    registry.Add<LaterPart>("LaterPart");
    // The old plan keeps what it found when it was made, so registering the type later does not
    // mend it.
    EXPECT_THROW(loader.Build(file, *plan, nullptr), SceneFileError);
    // The loader was made before the type was added and still finds it, so it looks into the
    // registry itself and not into a copy taken at the start.
    built = loader.Build(file, *loader.Prepare(file), nullptr);
    EXPECT_NE(built.at(0)->GetComponent<LaterPart>(), nullptr);
}

// The prepared form of a scene carries its mesh: loading that builds none.
TEST_F(SceneFileLoaderTest, AMeshTheFileCarriesIsTakenInsteadOfBuilt) {
    SceneFile file = SceneFile::Load(SceneFileTest::Fixture("l_hotel.json"));
    ASSERT_TRUE(file.walkableArea);
    // Built by hand to get the tile data. This raises the count of built meshes, so the count is
    // read after it; the load below must add nothing.
    const Platform::NavMesh mesh(*file.walkableArea);
    file.navMeshTiles = mesh.TileData();
    const std::size_t buildsBefore = Platform::NavMesh::BuiltCount();
    built = SceneFileLoader(registry).Build(file);
    EXPECT_EQ(Platform::NavMesh::BuiltCount(), buildsBefore);
    auto* navigation = built.at(0)->GetComponent<Platform::SceneNavMesh>();
    ASSERT_NE(navigation, nullptr);
    // Equal tiles show that the mesh in use is the one carried by the file.
    EXPECT_EQ(navigation->mesh().TileData(), mesh.TileData());

    // Tile data cut in half is an error. The loader does not quietly build a mesh from the
    // walkable area in its place.
    file.navMeshTiles.resize(file.navMeshTiles.size() / 2);
    EXPECT_THROW(SceneFileLoader(registry).Build(file), SceneFileError);
}

// Each class is registered under one name, found by its type from then on, also in a
// registry moved to where it is kept.
TEST_F(SceneFileLoaderTest, TheRegistryKnowsEachClassByItsTypeUnderOneName) {
    struct OtherRoom : Platform::Component {};
    // Runs one registration that must throw and compares the whole message, so the two kinds of
    // refusal below cannot be taken for each other.
    auto expectRefused = [&](auto add, const std::string& message) {
        try {
            add();
            ADD_FAILURE() << "not refused: " << message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    };
    // First a known class under a new name, then a new class under a known name: either half of
    // the pair being taken is enough to refuse it.
    expectRefused([&] { registry.Add<SceneFileTest::TestRoom>("SecondRoom"); },
                  "the class of component type SecondRoom is registered already");
    expectRefused([&] { registry.Add<OtherRoom>("TestRoom"); }, "component type TestRoom is registered twice");
    // A refused registration leaves no trace, neither by name nor by type.
    EXPECT_EQ(registry.Find("SecondRoom"), nullptr);
    EXPECT_EQ(registry.Find(typeid(OtherRoom)), nullptr);
    // For an unregistered class NameOf falls back to the name the language gives the type, so a
    // message can still say something about it.
    EXPECT_EQ(registry.NameOf(typeid(OtherRoom)), typeid(OtherRoom).name());

    registry.Add<OtherRoom>("OtherRoom");
    // Looked up in the moved registry from here on, so an index that still pointed into the old
    // one would show.
    const Platform::ComponentRegistry kept = std::move(registry);
    for (const char* name : {"TestRoom", "TestHotelBase", "TestHotel", "OtherRoom"}) {
        SCOPED_TRACE(name);
        const Platform::ComponentTypeInfo* info = kept.Find(name);
        ASSERT_NE(info, nullptr);
        // Both ways of looking up must end at the same entry, not at two equal ones.
        EXPECT_EQ(kept.Find(info->type), info);
        EXPECT_EQ(kept.NameOf(info->type), name);
    }
    // Is also accepts a base class, which is how a field of a base type can take a derived
    // component.
    EXPECT_TRUE(kept.Find(typeid(TestHotel))->Is(typeid(SceneFileTest::TestHotelBase)));
    // The common base of all components is not itself registered, and a lookup by type does not
    // fall back to a derived class.
    EXPECT_EQ(kept.Find(typeid(Platform::Component)), nullptr);
}
