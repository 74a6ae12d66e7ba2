/*
 * Checks how a path's corners become closely spaced points on a navigation mesh, and how a length
 * is taken from the same path. Each segment is walked from its start corner in steps of a tenth,
 * each step is snapped to the mesh, and the next corner is then added as given. Small meshes cover
 * the plain walk, a walk that stops making progress, and a step with no mesh near it. The last
 * test rebuilds the walk step by step with the mesh's own sampling and demands the same points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/core/log/Errors.h"
#include "foundation/engine/NavigationPathUtils.h"
#include "platform/Log.h"

using Core::Utils::Engine::NavigationPathUtils;
using Platform::NavMesh;
using Platform::NavMeshPath;
using Platform::Vector3;
using Platform::WalkableArea;

namespace {

const NavMesh& OpenFloor() {
    // The outline is a 10 x 10 square. Being a function static, the mesh is built on first use and
    // shared by the tests that call this.
    static const NavMesh mesh(WalkableArea{{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}});
    return mesh;
}

const NavMesh& UnitSquare() {
    // Small enough that a corner can easily lie off the mesh, either just past an edge or far
    // away.
    static const NavMesh mesh(WalkableArea{{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}});
    return mesh;
}

std::vector<float> Xs(const std::vector<Vector3>& points) {
    std::vector<float> xs;
    for (auto& p : points) xs.push_back(p.x);
    return xs;
}

}  // namespace

TEST(NavPathResample, StepsOfATenthBetweenCornersOnOpenFloor) {
    struct Case {
        const char* name;
        std::vector<Vector3> corners;
        // Expected x values only; y is checked apart, since each case runs along y = 5.
        std::vector<float> xs;
    } cases[] = {
        {"0.25 apart: the rest of 0.05 is not stepped", {{1, 5}, {1.25f, 5}}, {1, 1.1f, 1.2f, 1.25f}},
        {"0.1 apart: corners only", {{0, 5}, {0.1f, 5}}, {0, 0.1f}},
        {"closer: corners only", {{1, 5}, {1.0625f, 5}}, {1, 1.0625f}},
        {"one corner", {{1, 5}}, {1}},
        {"every corner is kept", {{1, 5}, {1.15f, 5}, {1.3f, 5}}, {1, 1.1f, 1.15f, 1.25f, 1.3f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto points = NavigationPathUtils::ReSamplePath(OpenFloor(), NavMeshPath{c.corners});
        auto xs = Xs(points);
        // A fatal check, because the loop below indexes both lists by the same i.
        ASSERT_EQ(xs.size(), c.xs.size());
        // Each step adds rounding from the division and the snap to the mesh, so these values are
        // compared with a tolerance.
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-5f) << i;
        for (auto& p : points) EXPECT_FLOAT_EQ(p.y, 5);
    }
}

TEST(NavPathResample, AppendsToWhatTheListHolds) {
    std::vector<Vector3> list{{9, 9, 9}};
    NavigationPathUtils::ReSamplePath(OpenFloor(), std::vector<Vector3>{{1, 1}, {1, 1.25f}}, list);
    // One entry was there before, and the segment of 0.25 adds four: y at 1, 1.1, 1.2 and 1.25.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], Vector3(9, 9, 9));
    EXPECT_EQ(list[4], Vector3(1, 1.25f));
}

TEST(NavPathResample, DistanceOfAPathAroundTheCornerIsTheSumOfItsSegments) {
    // An L shape whose inner corner is at (1, 1). The straight line between the two ends below
    // would cross the part cut out, so the path has to bend.
    NavMesh mesh(WalkableArea{{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}}});
    auto path = mesh.CalculatePath({3.5f, 0.5f, 1}, {0.5f, 3.5f, 1});
    ASSERT_TRUE(path.Found());

    auto points = NavigationPathUtils::ReSamplePath(mesh, path.path);
    for (size_t i = 1; i < points.size(); ++i)
        ASSERT_LE(Platform::Vector2::Distance(points[i - 1].xy(), points[i].xy()), 0.1f + 1e-5f) << i;
    for (auto& p : points) ASSERT_TRUE(mesh.Contains(p));
    // Adding up many short steps gathers rounding error, hence a wider tolerance than for single
    // points.
    EXPECT_NEAR(NavigationPathUtils::CalcDistance(mesh, path.path), NavMesh::PathLength(path.path.corners), 1e-3f);
}

TEST(NavPathResample, DistanceIsZeroForShortPathsAndIgnoresDepth) {
    EXPECT_EQ(NavigationPathUtils::CalcDistance(OpenFloor(), NavMeshPath{}), 0);
    EXPECT_EQ(NavigationPathUtils::CalcDistance(OpenFloor(), NavMeshPath{{{2, 2, 0}}}), 0);
    // The two corners differ in z alone, by 5, and the floor distance between them is 0.
    EXPECT_EQ(NavigationPathUtils::CalcDistance(OpenFloor(), NavMeshPath{{{2, 2, 0}, {2, 2, 5}}}), 0);
}

TEST(NavPathResample, NoProgressTowardsACornerGivesUpTheSegmentWithAWarning) {
    // The second corner lies beyond the square's top edge: every step snaps back
    // to the edge, so after three steps without progress the corner follows.
    Platform::LogCapture capture;
    auto points = NavigationPathUtils::ReSamplePath(UnitSquare(), NavMeshPath{{{0.5f, 0.5f}, {0.5f, 1.5f}}});
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(points.back(), Vector3(0.5f, 1.5f));
    // The three points before the final corner are the steps without progress, each snapped back
    // to y = 1. The remaining distance stays at 0.5, so the walk would not end without a limit on
    // retries.
    for (size_t i = points.size() - 4; i < points.size() - 1; ++i) EXPECT_NEAR(points[i].y, 1, 1e-4f) << i;
    EXPECT_EQ(capture.Lines(Platform::LogLevel::warning),
              std::vector<std::string>{"NavigationPathUtils: Cannot resample point from (0.50, 1.00, 0.00) to "
                                       "(0.50, 1.50, 0.00) in distance less than 0.1"});
}

TEST(NavPathResample, StepWithNoMeshNearbyFailsAndKeepsThePointsSoFar) {
    std::vector<Vector3> list;
    // Both corners are several units from the unit square, so the first step, to (5.1, 5), finds
    // nothing to snap to.
    std::vector<Vector3> corners{{5, 5}, {6, 5}};
    try {
        NavigationPathUtils::ReSamplePath(UnitSquare(), corners, list);
        FAIL() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Unable to sample position:(5.10, 5.00, 0.00), v0:(5.00, 5.00, 0.00), "
                               "path:(5.00, 5.00, 0.00), (6.00, 5.00, 0.00), pathIdx:0, dist:1");
    }
    // The start corner is added before the step is sampled, so it stays in the caller's list after
    // the throw.
    EXPECT_EQ(list, (std::vector<Vector3>{{5, 5}}));
}

TEST(NavPathResample, NoCornersIsAnIndexError) {
    std::vector<Vector3> list;
    // A path of no corners has length 0 for CalcDistance, but resampling needs at least one corner
    // and throws.
    EXPECT_THROW(NavigationPathUtils::ReSamplePath(OpenFloor(), std::vector<Vector3>{}, list),
                 Core::Utils::ArgumentOutOfRangeError);
}

TEST(NavPathResample, ASegmentWalkedAgainGivesTheSamePointsAndOneAtAnotherDepthItsOwn) {
    const NavMesh mesh(WalkableArea{{{{0, 0}, {6, 0}, {6, 6}, {0, 6}}}});
    // The segments are about 3.05 and 3.5 long, which at a tenth per step gives well over 40
    // points.
    const std::vector<Vector3> corners{{0.5f, 0.5f, 0}, {3.3f, 1.7f, 0}, {3.3f, 5.2f, 0}};
    const std::vector<Vector3> first = NavigationPathUtils::ReSamplePath(mesh, NavMeshPath{corners});
    ASSERT_GT(first.size(), 40u);

    std::vector<Vector3> again{{9, 9, 9}};
    NavigationPathUtils::ReSamplePath(mesh, corners, again);
    // The one extra entry is the point the list already held, so the walk starts at index 1 there.
    ASSERT_EQ(again.size(), first.size() + 1);
    EXPECT_EQ(again[0], Vector3(9, 9, 9));
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(again[i + 1], first[i]) << i;

    // The same floor points at another depth: the depth is carried, not the one before.
    std::vector<Vector3> deeper = corners;
    // Only the depth changes; x and y stay equal to those of the segments walked before, so a
    // result kept by floor position alone would come back with z 0.
    for (auto& c : deeper) c.z = 2;
    const std::vector<Vector3> points = NavigationPathUtils::ReSamplePath(mesh, NavMeshPath{deeper});
    ASSERT_EQ(points.size(), first.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].xy(), first[i].xy()) << i;
        EXPECT_EQ(points[i].z, 2) << i;
    }
}

TEST(NavPathResample, AGivenUpOrFailedSegmentIsWorkedOutAgainEachTime) {
    Platform::LogCapture capture;
    // The second round repeats the first exactly: the same final corner, the same throw and the
    // same partial list must come out again.
    for (int round = 0; round < 2; ++round) {
        auto points = NavigationPathUtils::ReSamplePath(UnitSquare(), NavMeshPath{{{0.5f, 0.5f}, {0.5f, 1.5f}}});
        EXPECT_EQ(points.back(), Vector3(0.5f, 1.5f));
        std::vector<Vector3> list;
        EXPECT_THROW(NavigationPathUtils::ReSamplePath(UnitSquare(), std::vector<Vector3>{{5, 5}, {6, 5}}, list),
                     Core::Utils::InvalidOperationError);
        EXPECT_EQ(list, (std::vector<Vector3>{{5, 5}}));
    }
    // One warning per round. A given up segment that was remembered and replayed silently would
    // leave just one.
    EXPECT_EQ(capture.Lines(Platform::LogLevel::warning).size(), 2u);
}

// The points are those of a sample taken at every step, bit for bit, whether a step
// stays well inside a polygon, crosses into the next or runs along an edge: over
// paths between points all over a shape with slanted and concave edges.
TEST(NavPathResample, PointsAreThoseOfASampleAtEveryStep) {
    // The second outline's vertex (4.1, 0.6) lies inside the first outline, so the two areas
    // overlap and a walk can pass from one to the other.
    const NavMesh mesh(WalkableArea{{{{0, 0}, {5, 0}, {5, 1.3f}, {2.2f, 1.9f}, {3.7f, 4.1f}, {0.4f, 3.3f}},
                                     {{4.1f, 0.6f}, {6.2f, 2.6f}, {5.3f, 4.4f}}}});
    // Leaves z out, so a difference in depth neither lengthens a segment nor counts as progress.
    const auto floorDistance = [](Vector3 a, Vector3 b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    // Each step as the mesh answers it, taken one by one.
    const auto sampledEachStep = [&](const std::vector<Vector3>& corners) {
        std::vector<Vector3> points;
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            points.push_back(corners[i]);
            Vector3 point = corners[i];
            const Vector3 target = corners[i + 1];
            float distance = floorDistance(point, target);
            int retries = 0;
            // Ends once the target is within one step or after three tries without progress; in
            // both cases the next corner follows as it is.
            while (distance > NavigationPathUtils::sampleDistance && retries < 3) {
                // A stuck walk reaches further on each try: 0.1, then 0.2, then 0.3. That can
                // carry it over a spot where a shorter step snaps back.
                const float step = NavigationPathUtils::sampleDistance * float(retries + 1);
                point = *mesh.SamplePosition(point + (target - point) * step / distance,
                                             NavigationPathUtils::samplePositionMaxDistance);
                points.push_back(point);
                const float next = floorDistance(point, target);
                // Getting strictly closer resets the count, so only tries in a row add up to the
                // limit.
                retries = next < distance ? 0 : retries + 1;
                distance = next;
            }
        }
        // The loop adds just the start of each segment, so the final corner is still due here.
        points.push_back(corners.back());
        return points;
    };
    Platform::LogCapture capture;  // a walk toward a point off the mesh gives up with a warning
    const Vector3 ends[] = {{0.3f, 0.2f, 1}, {4.8f, 0.4f, 1}, {5.9f, 2.6f, 1}, {5.2f, 4.2f, 1},
                            {3.5f, 4.0f, 1}, {0.5f, 3.2f, 1}, {2.1f, 1.95f, 1}, {1.2f, 2.5f, 1}};
    int compared = 0;
    for (const Vector3& from : ends)
        for (const Vector3& to : ends) {
            const auto path = mesh.CalculatePath(from, to);
            // Pairs with no path, or with a single corner, have no segment to walk.
            if (!path.Found() || path.path.corners.size() < 2) continue;
            const std::vector<Vector3> expected = sampledEachStep(path.path.corners);
            const std::vector<Vector3> points = NavigationPathUtils::ReSamplePath(mesh, path.path);
            ASSERT_EQ(points.size(), expected.size()) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
            for (size_t i = 0; i < points.size(); ++i)
                ASSERT_TRUE(points[i] == expected[i]) << i << " from " << from.x << ", " << from.y << " to " << to.x
                                                      << ", " << to.y;
            compared += int(points.size());
        }
    // Straight segments too, some of them along and across the slanted edges.
    for (float x = 0.2f; x < 6; x += 0.7f)
        for (float y = 0.15f; y < 4.3f; y += 0.55f) {
            // The far end mirrors the near one through (3.05, 2.15), so the grid gives segments of
            // many lengths and directions.
            const std::vector<Vector3> corners{{x, y, 0}, {6.1f - x, 4.3f - y, 0}};
            // With a distance of 0 no snapping is allowed, so both ends must lie on the mesh
            // itself.
            if (!mesh.SamplePosition(corners[0], 0) || !mesh.SamplePosition(corners[1], 0)) continue;
            std::vector<Vector3> points;
            try {
                // Runs before the reference walk on purpose of order: a segment that throws here
                // is skipped, and the reference never dereferences a missing sample for it.
                NavigationPathUtils::ReSamplePath(mesh, corners, points);
            } catch (const Core::Utils::InvalidOperationError&) {
                continue;  // a step with no mesh nearby: what sampling each step gives up on too
            }
            ASSERT_EQ(points, sampledEachStep(corners)) << x << ", " << y;
            compared += int(points.size());
        }
    // Skipped pairs and segments compare nothing, so this makes sure that enough points were
    // really checked.
    EXPECT_GT(compared, 2000);
}
