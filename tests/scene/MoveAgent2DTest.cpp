/*
 * Walks one agent over a small floor mesh and checks its route, timing, facing and stop signal.
 * Each test starts from a fresh fixture, where SetUp gives the agent its mesh and then a pause
 * query and a speed, before a test asks for a move. Move turns waypoints into two parallel lists,
 * corners and the time at which each is reached, and time then advances either directly through
 * Advance or in whole frames through a HeadlessPump. The stops counter tells a walk that ended
 * from one that was replaced or failed, since only the first raises onStop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/characters/MoveAgent2D.h"

using Platform::Vector3;
using World::Core::Direction2D;
using World::Core::MoveAgent2D;

namespace {

// Depth is left out on purpose: from (1, 1, 0) to (5, 1, 8) counts as 4 units, the distance the
// agent's timing is based on.
float FloorDistance(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A 10 x 6 floor with one figure on it at (1, 1), walking 2 units a second.
class MoveAgent2DTest : public testing::Test {
protected:
    void SetUp() override {
        mesh = std::make_unique<Platform::NavMesh>(Platform::WalkableArea{{{{0, 0}, {10, 0}, {10, 6}, {0, 6}}}});
        figure = Platform::GameObject::Create("Figure");
        figure->transform().SetPosition({1, 1, 0});
        picture = Platform::GameObject::Create("Picture", &figure->transform());
        agent = figure->AddComponent<MoveAgent2D>();
        agent->rotateObj = &picture->transform();
        agent->SetNavMesh(mesh.get());
        // The lambda reads the paused field whenever the agent asks, so a test can pause or resume
        // a walk under way by setting that field.
        agent->Init([this] { return paused; }, 2.0f);
        stopping = agent->onStop.Subscribe([this] { ++stops; });
    }
    void TearDown() override {
        // The callback writes to this fixture's counter, so the subscription must end before the
        // fixture does.
        stopping.Dispose();
        Platform::FrameLoop::Reset();
    }

    Vector3 position() const { return figure->transform().position(); }
    bool Move(std::vector<Vector3> points) { return agent->Move(points); }

    std::unique_ptr<Platform::NavMesh> mesh;
    Platform::GameObject* figure = nullptr;
    Platform::GameObject* picture = nullptr;
    MoveAgent2D* agent = nullptr;
    Platform::Subscription stopping;
    bool paused = false;
    int stops = 0;
};

}  // namespace

TEST_F(MoveAgent2DTest, NoWaypointsStopAtOnce) {
    EXPECT_FALSE(Move({}));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(agent->moving());
    agent->Stop();  // also when idle
    EXPECT_EQ(stops, 2);
}

TEST_F(MoveAgent2DTest, RouteIsResampledOnTheMeshAndTimedOnTheFloor) {
    ASSERT_TRUE(Move({{6, 1, 0}, {6, 4, 0}}));
    const auto& corners = agent->corners();
    const auto& times = agent->times();
    ASSERT_EQ(corners.size(), times.size());
    EXPECT_EQ(corners.front(), Vector3(1, 1, 0));
    EXPECT_EQ(corners.back(), Vector3(6, 4, 0));
    int junctions = 0;
    for (size_t k = 1; k < corners.size(); ++k) {
        const float d = FloorDistance(corners[k - 1], corners[k]);
        EXPECT_LE(d, 0.1f + 1e-4f) << "between points " << k - 1 << " and " << k;
        // Resampled points must be no more than 0.1 apart and stay on the mesh, and each step
        // takes its floor length over the speed, so a full 0.1 step lasts 0.05 s. The repeated
        // corner has length 0 and therefore adds no time.
        EXPECT_TRUE(mesh->Contains(corners[k]));
        EXPECT_NEAR(times[k] - times[k - 1], d / 2.0f, 1e-5f);
        if (corners[k] == corners[k - 1]) ++junctions;
    }
    EXPECT_EQ(junctions, 1);  // the two legs share (6, 1)
    EXPECT_EQ(times.front(), 0.0f);
    EXPECT_NEAR(times.back(), (5.0f + 3.0f) / 2.0f, 1e-3f);
}

TEST_F(MoveAgent2DTest, DepthIsCarriedAlongButNotTimed) {
    figure->transform().SetPosition({1, 1, 0});
    ASSERT_TRUE(Move({{5, 1, 8}}));
    EXPECT_NEAR(agent->times().back(), 2.0f, 1e-3f);  // 4 units at 2 a second, whatever the depth
    agent->Advance(1.0f);
    EXPECT_NEAR(position().x, 3.0f, 1e-3f);
    // Halfway along, the depth is only held between its two ends, while x is exact: 1 + 2 units
    // after one second.
    EXPECT_GE(position().z, 0.0f);
    EXPECT_LE(position().z, 8.0f);
    agent->Advance(5.0f);  // overshoot
    EXPECT_FALSE(agent->moving());
    EXPECT_EQ(position(), Vector3(5, 1, 8));
    EXPECT_EQ(stops, 1);
}

TEST_F(MoveAgent2DTest, FacingFollowsEachSegmentAndTheArrivalIsExact) {
    // The way out is 5 units (2.5 s) and the way back 3 units (1.5 s), so 3 s lies on the second
    // segment and the last advance goes far beyond the end at 4 s.
    ASSERT_TRUE(Move({{6, 1, 0}, {3, 1, 0}}));
    agent->Advance(1.0f);
    EXPECT_EQ(agent->dir(), Direction2D::right);
    EXPECT_EQ(picture->transform().localRotation(), Platform::Quaternion::identity());
    agent->Advance(2.0f);  // 3 s: on the way back
    EXPECT_EQ(agent->dir(), Direction2D::left);
    EXPECT_FALSE(Platform::Quaternion::Approximately(picture->transform().localRotation(),
                                                     Platform::Quaternion::identity()));
    EXPECT_EQ(stops, 0);
    agent->Advance(10.0f);
    EXPECT_EQ(position(), Vector3(3, 1, 0));
    EXPECT_EQ(agent->dir(), Direction2D::left);
    EXPECT_FALSE(agent->moving());
    EXPECT_TRUE(agent->corners().empty());
    EXPECT_EQ(stops, 1);
}

TEST_F(MoveAgent2DTest, PauseHoldsTheWalkAndANewMoveReplacesItSilently) {
    Platform::HeadlessPump pump(0.5f);
    ASSERT_TRUE(Move({{9, 1, 0}}));
    pump.Frames(2);
    const Vector3 walked = position();
    EXPECT_GT(walked.x, 1.0f);
    paused = true;
    const float time = agent->time();
    pump.Frames(4);
    EXPECT_EQ(position(), walked);
    EXPECT_EQ(agent->time(), time);
    paused = false;
    agent->SetSpeed(100.0f);  // for the next walk only
    pump.Frames(1);
    // Half a second at the old speed is 1 unit. Had the new speed of 100 applied to the running
    // walk, the figure would already stand at x = 9.
    EXPECT_NEAR(position().x, walked.x + 1.0f, 0.05f);
    ASSERT_TRUE(Move({{walked.x, 5, 0}}));
    EXPECT_EQ(stops, 0);  // the interrupted walk raises nothing
    EXPECT_NEAR(agent->times().back(), FloorDistance(agent->corners().front(), agent->corners().back()) / 100.0f,
                1e-3f);
}

TEST_F(MoveAgent2DTest, MoveThatFailsPartWayStopsTheAgentWithoutMixingRoutes) {
    ASSERT_TRUE(Move({{9, 5, 0}}));
    agent->Advance(1.0f);
    // The second waypoint is off the floor: the new route fails after its first leg.
    EXPECT_THROW(Move({{4, 4, 0}, {40, 40, 0}}), Core::Utils::InvalidOperationError);
    EXPECT_FALSE(agent->moving());
    // A failed move leaves nothing behind, neither the sampled first leg nor the remainder of the
    // walk it was meant to replace, and it does not count as a stop.
    EXPECT_TRUE(agent->corners().empty());
    EXPECT_TRUE(agent->times().empty());
    EXPECT_EQ(stops, 0);
    const Vector3 standing = position();
    agent->Advance(1.0f);  // nothing left to walk
    EXPECT_EQ(position(), standing);
    try {
        Move({{40, 40, 0}});
        ADD_FAILURE() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Unable to sample position (40.00, 40.00, 0.00)");
    }
}

TEST_F(MoveAgent2DTest, AnAgentAtRestWalksFromTheFirstFrameAfterEachMove) {
    Platform::HeadlessPump pump(0.5f);
    // Frames spent at rest must not count toward the next walk: its first frame has to cover
    // exactly 1 unit, not more and not 0.
    pump.Frames(3);  // at rest from the start
    for (const Vector3 to : {Vector3(3, 1, 0), Vector3(3, 4, 0)}) {
        const Vector3 from = position();
        ASSERT_TRUE(Move({to}));
        pump.Frames(1);
        EXPECT_NEAR(FloorDistance(from, position()), 1.0f, 1e-4f) << "half a second at 2 a second";
        // The walks are 2 and 3 units long, so they need 2 and 3 frames of half a second. One
        // frame plus these three is enough for both.
        pump.Frames(3);
        EXPECT_EQ(position(), to);
        EXPECT_FALSE(agent->moving());
    }
    EXPECT_EQ(stops, 2);
}
