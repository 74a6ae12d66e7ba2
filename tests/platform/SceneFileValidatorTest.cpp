/*
 * Pins the issues that SceneValidator finds in a scene file, as exact texts in exact order. Each
 * test builds the same small registry of component types, takes a scene from a fixture or from
 * inline JSON, validates it and compares the texts. The cases cover references, walk points, value
 * types, abstract types and missing fields. One test also runs SceneFileLoader on refused scenes,
 * so that validator and loader stay in agreement on the shape of a reference field.
 */
#include <gtest/gtest.h>

#include "SceneFileTestComponents.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/SceneValidator.h"

using Platform::SceneFile;
using Platform::SceneValidator;

namespace {

// Flattens the issues to their texts, so that one vector comparison checks count, order and
// wording, and a failure prints readable messages.
std::vector<std::string> Texts(const std::vector<Platform::SceneIssue>& issues) {
    std::vector<std::string> texts;
    for (auto& issue : issues) texts.push_back(issue.Text());
    return texts;
}

}  // namespace

TEST(SceneFileValidator, AWellFormedHotelHasNoIssues) {
    auto registry = SceneFileTest::Registry();
    EXPECT_EQ(Texts(SceneValidator(registry).Validate(SceneFile::Load(SceneFileTest::Fixture("l_hotel.json")))),
              std::vector<std::string>{});
}

TEST(SceneFileValidator, ReportsEachProblemWithTheFileAndTheObjectPath) {
    auto registry = SceneFileTest::Registry();
    std::string file = SceneFileTest::Fixture("broken_hotel.json");
    // Two reference faults are told apart: a path that leads to no object, and a path to an object
    // that lacks the component the field asks for. The unknown type at Hotel/Points does not stop
    // the walk; Room1 after it is still checked.
    EXPECT_EQ(Texts(SceneValidator(registry).Validate(SceneFile::Load(file))),
              (std::vector<std::string>{
                  file + ": Hotel: TestHotel.standPoint refers to \"Hotel/Points/Nowhere\", which does not exist",
                  file + ": Hotel: TestHotel.rooms refers to \"Hotel/Points\", which has no TestRoom",
                  file + ": Hotel/Points: unknown component type \"Fountain\"",
                  file + ": Hotel/Rooms/Room1: TestRoom.guestPoint: \"Hotel/Rooms/Room1/Guest\" at (3.00, 3.00, 0.00) "
                         "is off the walkable area",
              }));
}

TEST(SceneFileValidator, FieldsMustBeKnownAndTakeTheirValuesAsLoadingWould) {
    auto registry = SceneFileTest::Registry();
    auto scene = SceneFile::Parse(R"({"walkableArea": [[[0, 0], [2, 0], [2, 2], [0, 2]]], "objects": [
        {"name": "Hotel", "components": [{"type": "TestHotel", "colour": 1, "standPoint": "Hotel/Stand",
                                          "rooms": [{"ref": "Hotel/Room"}, null], "speed": 1e300},
                                         {"type": "TestHotelBase"}],
         "children": [{"name": "Room", "position": [1, 1], "components": [
             {"type": "TestRoom", "upgrade": "two"}, {"type": "TestRoom", "upgrade": {"ref": "Hotel"}}]}]}]})",
                                  "fields.json");
    // The null among the rooms gives no issue, and the abstract TestHotelBase entry gives just
    // one: its absent standPoint is not reported. The standPoint given as plain text has the wrong
    // shape but counts as given, so no "missing" follows. guestPoint, which neither TestRoom has,
    // is reported after the fields that are there. Messages name TestHotel even for standPoint, a
    // field registered on its base.
    EXPECT_EQ(Texts(SceneValidator(registry).Validate(scene)),
              (std::vector<std::string>{
                  "fields.json: Hotel: TestHotel has no field \"colour\"",
                  "fields.json: Hotel: TestHotel.standPoint must be a reference or null",
                  "fields.json: Hotel: TestHotel.speed: the number 1e+300 is out of range",
                  "fields.json: Hotel: component type TestHotelBase is abstract",
                  "fields.json: Hotel/Room: TestRoom.upgrade: expected a number, found a text",
                  "fields.json: Hotel/Room: TestRoom.guestPoint is missing",
                  "fields.json: Hotel/Room: TestRoom.upgrade: expected a number, found a reference",
                  "fields.json: Hotel/Room: TestRoom.guestPoint is missing",
              }));
}

TEST(SceneFileValidator, AReferenceFieldTakesTheShapeLoadingTakesAndAWalkPointIsGiven) {
    auto registry = SceneFileTest::Registry();
    auto scene = SceneFile::Parse(R"({"walkableArea": [[[0, 0], [2, 0], [2, 2], [0, 2]]], "objects": [
        {"name": "Hotel", "position": [1, 1], "components": [
            {"type": "TestHotel", "standPoint": [{"ref": "Hotel"}], "rooms": {"ref": "Hotel/Room"}},
            {"type": "TestHotel", "standPoint": null, "rooms": [[{"ref": "Hotel/Room"}]]},
            {"type": "TestHotel", "rooms": [{"ref": "Hotel/Room"}, null]}],
         "children": [{"name": "Room", "components": [{"type": "TestRoom", "guestPoint": {"ref": "Hotel"}}]}]}]})",
                                  "shapes.json");
    // An explicit null for standPoint counts as missing, just like leaving it out, although the
    // shape rule allows null. A missing walk point is reported after the faults of the given
    // fields. The room's guestPoint gives no issue because Hotel stands at (1, 1), inside the
    // square from (0, 0) to (2, 2).
    EXPECT_EQ(Texts(SceneValidator(registry).Validate(scene)),
              (std::vector<std::string>{
                  "shapes.json: Hotel: TestHotel.standPoint must be a reference or null",
                  "shapes.json: Hotel: TestHotel.rooms must be a list of references or null",
                  "shapes.json: Hotel: TestHotel.rooms must be a list of references or null",
                  "shapes.json: Hotel: TestHotel.standPoint is missing",
                  "shapes.json: Hotel: TestHotel.standPoint is missing",
              }));
    // What the validator refuses, loading refuses too.
    for (const char* component : {R"({"type": "TestHotel", "standPoint": [{"ref": "Hotel"}]})",
                                  R"({"type": "TestHotel", "standPoint": {"ref": "Hotel"}, "rooms": {"ref": "Hotel"}})"}) {
        SCOPED_TRACE(component);
        auto one = SceneFile::Parse(std::string(R"({"objects": [{"name": "Hotel", "components": [)") + component +
                                        "]}]}",
                                    "one.json");
        EXPECT_FALSE(SceneValidator(registry).Validate(one).empty());
        EXPECT_THROW(Platform::SceneFileLoader(registry).Build(one), Platform::SceneFileError);
    }
}

TEST(SceneFileValidator, WalkPointsOfASceneWithoutWalkableAreaAreOffIt) {
    auto registry = SceneFileTest::Registry();
    auto scene = SceneFile::Parse(R"({"objects": [{"name": "R", "components": [
        {"type": "TestRoom", "guestPoint": {"ref": "R"}}]}]})",
                                  "bare.json");
    // R has no position and so stands at the origin; with no polygon to contain it, even a
    // reference that resolves is reported.
    EXPECT_EQ(Texts(SceneValidator(registry).Validate(scene)),
              std::vector<std::string>{"bare.json: R: TestRoom.guestPoint: \"R\" at (0.00, 0.00, 0.00) is off the "
                                       "walkable area"});
}
