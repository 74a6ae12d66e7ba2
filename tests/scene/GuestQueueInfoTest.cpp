/*
 * Checks how a queue layout turns a guest's index into a place (position, facing, pose) and which
 * guests it sends on when someone ahead leaves. The layouts are built from inline scene text by
 * the scene loader, so references between objects and the values of omitted keys are tested too.
 * The tests pick a layout by its root's index: 0 is a straight line with a limit, 1 a straight
 * line without one, 2 a list of separate steps. The move test takes GetPos as its yardstick, so a
 * failure in the table of places should be looked at first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/scene/Transform.h"
#include "scene/HotelComponents.h"
#include "scene/queue/GuestAdvancedQueueInfo.h"
#include "scene/queue/GuestSimpleQueueInfo.h"

using Platform::Vector3;
using World::Core::Direction2D;
using World::Hotel::Characters::GuestPose;
using namespace World::Hotel::Queue;

namespace {

class GuestQueueInfoTest : public testing::Test {
protected:
    void SetUp() override {
        // The loader is handed this registry to build the components named by "type" below, so the
        // registration has to come before Build.
        World::Hotel::RegisterHotelSceneComponents(registry);
        // The order of the roots matters, as Queue() and the case tables use it as the index.
        // Seats/A gives no pose and Seats/B no dir; the tests expect standing and left for them.
        built = Platform::SceneFileLoader(registry).Build(Platform::SceneFile::Parse(R"({"objects": [
            {"name": "Line", "components": [{"type": "GuestSimpleQueueInfo", "orderTypes": ["checkIn", "llTaxi"],
                "headPos": {"ref": "Line/Head"}, "dir": "left", "maxPhysicalLength": 3}],
             "children": [{"name": "Head", "position": [10, 2]}]},
            {"name": "Endless", "components": [{"type": "GuestSimpleQueueInfo", "orderTypes": ["checkOut"],
                "headPos": {"ref": "Endless/Head"}, "dir": "right"}],
             "children": [{"name": "Head", "position": [0, 0]}]},
            {"name": "Seats", "components": [{"type": "GuestAdvancedQueueInfo", "orderTypes": ["trCamera"],
                "steps": [{"ref": "Seats/A"}, {"ref": "Seats/B"}], "isStaticQueue": true}],
             "children": [{"name": "A", "position": [5, 5], "components": [{"type": "GuestQueueStepInfo", "dir": "right"}]},
                          {"name": "B", "position": [7, 6], "components": [{"type": "GuestQueueStepInfo", "pose": "sitting"}]}]}
        ]})",
                                                                                                      "queues.json"));
    }
    void TearDown() override {
        // Whatever a test creates by itself has to be pushed into built as well, or it is not
        // destroyed here.
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
    }

    // Looks the component up by the base type, so one call serves both kinds of layout. The result
    // is dereferenced unchecked: the root must exist and carry a layout.
    const GuestQueueInfo& Queue(size_t root) const { return *built[root]->GetComponent<GuestQueueInfo>(); }

    Platform::ComponentRegistry registry;
    std::vector<Platform::GameObject*> built;
};

}  // namespace

TEST_F(GuestQueueInfoTest, PlacesOfGuestsInTheLine) {
    struct Case {
        size_t queue;
        int index;
        Vector3 position;
        // The way the guest faces, not the way the line grows: "Endless" grows to the right, so
        // its guests face left. In a step layout it comes from the step itself.
        Direction2D dir;
        GuestPose pose;
    } cases[] = {
        {0, 0, {10, 2, 0}, Direction2D::right, GuestPose::standing},
        {0, 2, {8, 2, 0}, Direction2D::right, GuestPose::standing},  // growing left, facing the head
        {0, 4, {8, 2, 0}, Direction2D::right, GuestPose::standing},  // beyond the last place
        {1, 6, {6, 0, 0}, Direction2D::left, GuestPose::standing},   // no limit
        {2, 0, {5, 5, 0}, Direction2D::right, GuestPose::standing},
        {2, 1, {7, 6, 0}, Direction2D::left, GuestPose::sitting},
        {2, 9, {7, 6, 0}, Direction2D::left, GuestPose::sitting},
    };
    // Places in a straight line are one unit apart. In "Line" guest 2 stands at 10 - 2 = 8, and
    // guest 4 is held at the last index, 2, so at 8 too. In "Endless" guest 6 stands at 0 + 6 = 6.
    // In "Seats" guest 9 gets the last step, B.
    for (const Case& c : cases) {
        SCOPED_TRACE("queue " + std::to_string(c.queue) + ", guest " + std::to_string(c.index));
        const GuestQueuePlace place = Queue(c.queue).GetPos(c.index);
        EXPECT_EQ(place.position, c.position);
        EXPECT_EQ(place.dir, c.dir);
        EXPECT_EQ(place.pose, c.pose);
    }
    // A step layout has no headPos of its own in the scene text; its head is the first step, A.
    EXPECT_EQ(Queue(2).GetHeadPos(), Vector3(5, 5, 0));
    EXPECT_TRUE(Queue(0).HasOrderType(QueueOrderType::llTaxi));
    EXPECT_FALSE(Queue(0).HasOrderType(QueueOrderType::checkOut));
    EXPECT_FALSE(Queue(0).IsStaticQueue());
    EXPECT_TRUE(Queue(2).IsStaticQueue());
}

// A layout with a limit reports each distinct place once, so "Line" gives three names. One without
// a limit can't list them all and reports the first five, indices 0 to 4.
TEST_F(GuestQueueInfoTest, PathCheckNamesEveryPlace) {
    struct Case {
        size_t queue;
        std::vector<std::string> names;
    } cases[] = {
        {0, {"q.headPos", "q.step[1]", "q.step[2]"}},
        {1, {"q.headPos", "q.step[1]", "q.step[2]", "q.step[3]", "q.step[4]"}},
        {2, {"q.step[0]", "q.step[1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("queue " + std::to_string(c.queue));
        std::vector<std::string> names;
        // The name comes as a callable that yields the text when invoked. "q" is the caller's
        // prefix, put before each point's own name.
        Queue(c.queue).ValidateHotelPaths("q", [&](Vector3, const World::Hotel::PointName& name) {
            names.push_back(name());
        });
        EXPECT_EQ(names, c.names);
    }
}

// A walker of the line: records where the layout sends it.
struct RecordingGuest {
    std::vector<GuestQueuePlace> moves;
    // MoveGuestsInQueue works on the test's own type through this call, so the parameters have to
    // stay compatible with what the layout passes.
    void MoveInQueue(Vector3 position, Direction2D dir, GuestPose pose) { moves.push_back({position, dir, pose}); }
};

TEST_F(GuestQueueInfoTest, GuestsBehindALeaverMoveUpWithinTheLayoutsPlaces) {
    struct Case {
        size_t queue;
        int lineLength;
        int fromIndex;
        std::vector<int> moved;  // the indices that walk
    } cases[] = {
        {0, 5, 0, {0, 1, 2}},  // maxPhysicalLength 3: the guests at 3 and 4 already share the last place
        {0, 5, 1, {1, 2}},
        {1, 4, 1, {1, 2, 3}},  // no limit
        {2, 5, 0, {0}},        // the guests on the last step are not moved
        {2, 1, 0, {0}},
    };
    // The two kinds end differently. A line with 3 places still moves the guest at index 2, who
    // comes from the shared last place or stays on it, while a layout with 2 steps moves index 0
    // only, as index 1 is already the last step.
    for (const Case& c : cases) {
        SCOPED_TRACE("queue " + std::to_string(c.queue) + ", from " + std::to_string(c.fromIndex));
        std::vector<std::unique_ptr<RecordingGuest>> line;
        for (int i = 0; i < c.lineLength; ++i) line.push_back(std::make_unique<RecordingGuest>());
        Queue(c.queue).MoveGuestsInQueue(line, c.fromIndex);
        std::vector<int> moved;
        for (int i = 0; i < c.lineLength; ++i) {
            if (line[size_t(i)]->moves.empty()) continue;
            moved.push_back(i);
            // One order for each guest: a second one would mean that the layout visited the same
            // index twice.
            ASSERT_EQ(line[size_t(i)]->moves.size(), 1u);
            // The leaver is already out of the line, so a guest's index here is the place to walk
            // to, not the one being left.
            const GuestQueuePlace expected = Queue(c.queue).GetPos(i);
            EXPECT_EQ(line[size_t(i)]->moves[0].position, expected.position);
            EXPECT_EQ(line[size_t(i)]->moves[0].dir, expected.dir);
            EXPECT_EQ(line[size_t(i)]->moves[0].pose, expected.pose);
        }
        EXPECT_EQ(moved, c.moved);
    }
}

// With a single step the head is also the last step, so whoever moves up would end where they
// already stand.
TEST_F(GuestQueueInfoTest, OneStepLayoutMovesNobody) {
    auto* object = Platform::GameObject::Create("Single");
    built.push_back(object);
    auto* step = Platform::GameObject::Create("Step", &object->transform())->AddComponent<GuestQueueStepInfo>();
    auto* info = object->AddComponent<GuestAdvancedQueueInfo>();
    // The steps are set directly instead of through the loader; their order is the order of the
    // places.
    info->steps = {step};
    std::vector<std::unique_ptr<RecordingGuest>> line;
    for (int i = 0; i < 3; ++i) line.push_back(std::make_unique<RecordingGuest>());
    info->MoveGuestsInQueue(line, 0);
    for (const auto& guest : line) EXPECT_TRUE(guest->moves.empty());
    EXPECT_EQ(info->GetPos(2).position, info->GetHeadPos());
}
