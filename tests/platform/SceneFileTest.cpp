/*
 * Checks how scene JSON becomes a tree of objects with components, typed values and a walkable
 * area. One test loads a fixture from disk; the others mostly parse inline text, where the second
 * argument of Parse is the name that error messages carry. Objects are looked up by
 * slash-separated paths, and world positions are composed from the parents' position, rotation and
 * scale. The last test pins exact error texts, so rewording a message means changing it here too.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneFile.h"

using Platform::SceneFile;
using Platform::SceneFileError;
using Platform::SceneFileValue;
using Platform::Vector3;

namespace {

const std::string lHotel = std::string(HOTEL_TEST_DIR) + "/scenes/l_hotel.json";

// Compares coordinate by coordinate with a tolerance of 0.00001, since a turn computed in floats
// need not land exactly on whole numbers.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

TEST(SceneFile, ReadsTheTreeItsComponentsAndTheWalkableArea) {
    SceneFile scene = SceneFile::Load(lHotel);
    EXPECT_EQ(scene.fileName, lHotel);
    // The size checks are ASSERTs because the indexing after them would read past the end of an
    // empty vector; EXPECT would carry on into it.
    ASSERT_EQ(scene.objects.size(), 1u);
    ASSERT_TRUE(scene.walkableArea);
    ASSERT_EQ(scene.walkableArea->polygons.size(), 1u);
    EXPECT_EQ(scene.walkableArea->polygons[0].size(), 6u);

    auto& hotel = scene.objects[0];
    ASSERT_EQ(hotel.components.size(), 1u);
    auto& component = hotel.components[0];
    EXPECT_EQ(component.type, "TestHotel");
    // fields in file order, "type" not among them
    std::vector<std::string> names;
    for (auto& [name, value] : component.fields) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"standPoint", "title", "rooms", "speed"}));
    EXPECT_EQ(component.fields[0].second.ReferencePath(), "Hotel/Points/Stand");
    EXPECT_EQ(component.fields[1].second.AsText(), "L");
    EXPECT_EQ(component.fields[2].second.AsList().at(0).ReferencePath(), "Hotel/Rooms/Room1");
    EXPECT_EQ(component.fields[3].second.AsNumber(), 3);

    EXPECT_EQ(scene.Find("Hotel/Rooms/Room1/Guest")->name, "Guest");
    EXPECT_FALSE(scene.Find("Hotel/Rooms/Closed")->active);
    EXPECT_EQ(scene.Find("Hotel/Rooms/Room2"), nullptr);
    EXPECT_EQ(scene.Find("Rooms"), nullptr);  // paths start at a top-level object
    ExpectNear(*scene.WorldPosition("Hotel/Rooms/Room1/Guest"), {0.5f, 3.5f, 0});
}

TEST(SceneFile, WorldPositionsFollowTheParentsTurnAndScale) {
    SceneFile scene = SceneFile::Parse(R"({"objects": [
        {"name": "A", "position": [1, 1, 5], "rotation": 90, "scale": [2, 3, 1], "children": [
            {"name": "B", "position": [1, 1], "rotation": -90, "children": [
                {"name": "C", "position": [1, 0, 1]}]}]}]})",
                                       "turns.json");
    ExpectNear(*scene.WorldPosition("A"), {1, 1, 5});
    ExpectNear(*scene.WorldPosition("A/B"), {-2, 3, 5});   // (1, 1) scaled to (2, 3), turned a quarter
    // B's turn of -90 takes C's (1, 0) to (0, -1), which added to B's (1, 1) gives (1, 0) in A.
    // A's scale makes that (2, 0), its turn (0, 2), and its position (1, 3). The z values add up:
    // 5 + 0 + 1.
    ExpectNear(*scene.WorldPosition("A/B/C"), {1, 3, 6});   // B's x is A's -y: C lies at A's (1, 0)
    EXPECT_FALSE(scene.WorldPosition("A/X").has_value());
}

TEST(SceneFile, ValuesOfEveryKind) {
    SceneFile scene = SceneFile::Parse(
        R"({"objects": [{"name": "O", "components": [{"type": "T", "n": null, "b": true, "x": 1.5,
            "list": [1, "two"], "record": {"a": 1, "ref": 2}, "ref": {"ref": "O"}}]}]})",
        "kinds.json");
    auto& fields = scene.objects[0].components[0].fields;
    using Kind = SceneFileValue::Kind;
    std::vector<Kind> kinds;
    for (auto& [name, value] : fields) kinds.push_back(value.GetKind());
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::null, Kind::boolean, Kind::number, Kind::list, Kind::record,
                                        Kind::reference}));
    EXPECT_EQ(fields[4].second.Find("ref")->AsNumber(), 2);  // a record with more than "ref" is a record
    EXPECT_EQ(fields[4].second.Find("c"), nullptr);
    // Asking for the wrong kind throws std::invalid_argument rather than turning the number 1.5
    // into text.
    EXPECT_THROW(fields[2].second.AsText(), std::invalid_argument);
}

TEST(SceneFile, FormatErrorsNameTheFileAndTheObject) {
    // Objects are named by path, or by index in brackets where the name is missing or refused: the
    // nameless first child of A is A/[0]. The unfinished text is 47 bytes long, so byte 48 is the
    // place just past its end. 1e300 parses as a double and fails as a position, while 1e400
    // already fails as JSON and so has no object path.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})",
         "bad.json: A/B: unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "children": [{"position": [1, 2]}]}]})",
         "bad.json: A/[0]: an object needs a \"name\""},
        {R"({"objects": [{"name": "A", "position": [1]}]})",
         "bad.json: A: \"position\" must be a list of 2 or 3 numbers"},
        {R"({"objects": [{"name": "A/B"}]})", "bad.json: [0]: an object name may not contain \"/\""},
        {R"({"objects": [{"name": "A", "components": [{"speed": 1}]}]})",
         "bad.json: A: a component needs a \"type\""},
        {R"({"walkableArea": [[[0, 0], [1, 0]]]})", "bad.json: walkable polygon 0 needs at least 3 points"},
        {R"({"object": []})", "bad.json: unknown key \"object\""},
        {R"([1, 2])", "bad.json: a scene file must be a record"},
        {R"({"objects": [{"name": "A", "position": [1e300, 0]}]})",
         "bad.json: A: \"position\" must be a list of 2 or 3 numbers"},
        {R"({"objects": [{"name": "A", "title": "unfinished)", "bad.json: not valid JSON (at byte 48)"},
        {R"({"objects": [{"name": "A", "rotation": 1e400}]})",
         "bad.json: not valid JSON (a number beyond the range of a double)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            SceneFile::Parse(c.text, "bad.json");
            // Reached only when Parse accepts the text. ADD_FAILURE records that without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    EXPECT_THROW(SceneFile::Parse("{\"objects\": [", "cut.json"), SceneFileError);
    EXPECT_THROW(SceneFile::Load("/no/such/scene.json"), SceneFileError);
}
