#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/navigation/NavMesh.h"

using Platform::NavMesh;
using Platform::Vector2;
using Platform::Vector3;
using Platform::WalkableArea;

namespace {

// An L: a 4 x 1 corridor along x and a 1 x 4 corridor along y meeting at the
// origin; its inner corner is (1, 1).
WalkableArea LShape() { return {{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}}}; }

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(NavMesh, PathAroundTheCornerTurnsAtTheInnerCornerAndIsTheSameBothWays) {
    NavMesh mesh(LShape());
    Vector3 a{3.5f, 0.5f}, b{0.5f, 3.5f}, corner{1, 1};

    auto there = mesh.CalculatePath(a, b);
    ASSERT_TRUE(there.Found()) << there.error;
    ASSERT_EQ(there.path.corners.size(), 3u);
    ExpectNear(there.path.corners[0], a);
    ExpectNear(there.path.corners[1], corner);
    ExpectNear(there.path.corners[2], b);
    float length = NavMesh::PathLength(there.path.corners);
    EXPECT_NEAR(length, Vector3::Distance(a, corner) + Vector3::Distance(corner, b), 1e-4f);

    auto back = mesh.CalculatePath(b, a);
    ASSERT_TRUE(back.Found()) << back.error;
    std::vector<Vector3> reversed(back.path.corners.rbegin(), back.path.corners.rend());
    EXPECT_EQ(reversed, there.path.corners);
    EXPECT_EQ(NavMesh::PathLength(back.path.corners), length);
}

TEST(NavMesh, StraightPathInsideOneCorridorHasNoCornersBetween) {
    NavMesh mesh(LShape());
    auto result = mesh.CalculatePath({0.5f, 0.5f}, {3.5f, 0.5f});
    ASSERT_TRUE(result.Found());
    ASSERT_EQ(result.path.corners.size(), 2u);
    EXPECT_NEAR(NavMesh::PathLength(result.path.corners), 3.0f, 1e-4f);
}

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinTheRadius) {
    NavMesh mesh(LShape());
    struct Case {
        Vector3 position;
        float radius;
        std::optional<Vector3> expected;
    } cases[] = {
        {{2, 0.5f, 7}, 0.1f, Vector3{2, 0.5f, 7}},  // on the mesh: itself, depth kept
        {{2, 1.5f}, 1.0f, Vector3{2, 1}},           // above the corridor: its edge
        {{2, 1.5f}, 0.4f, std::nullopt},            // the edge is farther than the radius
        {{3, 3}, 1.0f, std::nullopt},               // inside the bend of the L, far from both arms
        {{-0.5f, 2}, 0.5f, Vector3{0, 2}},          // exactly the radius away
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y << " r=" << c.radius);
        auto sampled = mesh.SamplePosition(c.position, c.radius);
        ASSERT_EQ(sampled.has_value(), c.expected.has_value());
        if (sampled) ExpectNear(*sampled, *c.expected);
    }
}

TEST(NavMesh, PathErrorsNameTheOffMeshPointOrBothEnds) {
    // Two islands: the L and a square away from it.
    WalkableArea area = LShape();
    area.polygons.push_back({{10, 10}, {12, 10}, {12, 12}, {10, 12}});
    NavMesh mesh(area);

    auto off = mesh.CalculatePath({0.5f, 0.5f}, {3, 3, 1});
    EXPECT_EQ(off.error, "Point (3.00, 3.00, 1.00) is off the navigation mesh");
    EXPECT_TRUE(off.path.corners.empty());

    auto apart = mesh.CalculatePath({11, 11}, {0.5f, 0.5f});
    EXPECT_EQ(apart.error, "No path from (11.00, 11.00, 0.00) to (0.50, 0.50, 0.00) on the navigation mesh");
}

TEST(NavMesh, TouchingAndOverlappingPolygonsFormOneArea) {
    // Two squares sharing an edge, and a third overlapping the second.
    WalkableArea area{{{{0, 0}, {2, 0}, {2, 2}, {0, 2}},
                       {{2, 0}, {4, 0}, {4, 2}, {2, 2}},
                       {{3, 1}, {6, 1}, {6, 5}, {3, 5}}}};
    NavMesh mesh(area);
    auto result = mesh.CalculatePath({0.5f, 0.5f}, {5.5f, 4.5f});
    ASSERT_TRUE(result.Found()) << result.error;
    EXPECT_GT(result.path.corners.size(), 2u);  // it must turn at (3, 2)
    EXPECT_TRUE(mesh.Contains({2, 1}));
    EXPECT_FALSE(mesh.Contains({1, 4}));
}

TEST(NavMesh, DepthRunsFromTheStartToTheEndAndNeverEntersLengths) {
    NavMesh mesh(LShape());
    auto result = mesh.CalculatePath({3.5f, 0.5f, 2}, {0.5f, 3.5f, 4});
    ASSERT_TRUE(result.Found());
    ASSERT_EQ(result.path.corners.size(), 3u);
    EXPECT_EQ(result.path.corners.front().z, 2);
    EXPECT_NEAR(result.path.corners[1].z, 3, 1e-4f);  // the corner is half way
    EXPECT_EQ(result.path.corners.back().z, 4);
    EXPECT_EQ(NavMesh::PathLength(std::vector<Vector3>{{1, 1, 0}, {1, 1, 9}}), 0.0f);
}

// A path asked for again is the one given before, and so is an error; the same floor
// points at other depths get paths of their own depths.
TEST(NavMesh, ThePathBetweenTheSamePointsAskedAgainIsTheSameAndOtherDepthsGetTheirOwn) {
    WalkableArea area = LShape();
    area.polygons.push_back({{10, 10}, {12, 10}, {12, 12}, {10, 12}});
    const NavMesh mesh(area);
    const struct Case {
        Vector3 from, to;
        std::string error;
    } cases[] = {
        {{3.5f, 0.5f, 2}, {0.5f, 3.5f, 4}, ""},
        {{3.5f, 0.5f, 6}, {0.5f, 3.5f, 8}, ""},
        {{3.5f, 0.5f, 2}, {0.5f, 3.5f, 4}, ""},
        {{11, 11}, {0.5f, 0.5f}, "No path from (11.00, 11.00, 0.00) to (0.50, 0.50, 0.00) on the navigation mesh"},
        {{11, 11}, {0.5f, 0.5f}, "No path from (11.00, 11.00, 0.00) to (0.50, 0.50, 0.00) on the navigation mesh"},
    };
    std::vector<std::vector<Vector3>> found;
    for (const Case& c : cases) {
        const auto result = mesh.CalculatePath(c.from, c.to);
        EXPECT_EQ(result.error, c.error);
        if (!c.error.empty()) continue;
        ASSERT_EQ(result.path.corners.size(), 3u);
        EXPECT_EQ(result.path.corners.front().z, c.from.z);
        EXPECT_EQ(result.path.corners.back().z, c.to.z);
        found.push_back(result.path.corners);
    }
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2], found[0]);
    EXPECT_NEAR(found[1][1].z, 7, 1e-4f);
}

// A path asked for the other way round after one was found is what a mesh asked only
// that way gives, bit for bit: the corners reversed, depths from its own ends; the
// other way of a failed path fails with its own ends named.
TEST(NavMesh, APathTheOtherWayRoundIsTheOneFoundFreshThatWay) {
    WalkableArea area{{{{0, 0}, {5, 0}, {5, 1.3f}, {2.2f, 1.9f}, {3.7f, 4.1f}, {0.4f, 3.3f}},
                       {{4.1f, 0.6f}, {6.2f, 2.6f}, {5.3f, 4.4f}}}};
    area.polygons.push_back({{10, 10}, {12, 10}, {12, 12}, {10, 12}});
    const NavMesh both(area);
    const struct {
        Vector3 from, to;
    } cases[] = {
        {{0.3f, 0.2f, 1}, {3.4f, 3.8f, 5}},
        {{5.9f, 2.6f, 0}, {0.6f, 3.1f, 2}},
        {{1, 1, 3}, {1, 2.5f, 3}},
        {{2, 0.5f, 0}, {2, 3, 1}},  // the same x: the order is by y
        {{11, 11, 0}, {0.5f, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        const NavMesh fresh(area);
        const auto expected = fresh.CalculatePath(c.to, c.from);
        both.CalculatePath(c.from, c.to);
        const auto back = both.CalculatePath(c.to, c.from);
        EXPECT_EQ(back.error, expected.error);
        ASSERT_EQ(back.path.corners.size(), expected.path.corners.size());
        for (size_t i = 0; i < expected.path.corners.size(); ++i) {
            const Vector3 a = back.path.corners[i], b = expected.path.corners[i];
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "corner " << i;
        }
    }
}

TEST(NavMesh, EmptyAreaHasNoPointsAndBadPolygonsAreRejected) {
    NavMesh empty(WalkableArea{});
    EXPECT_TRUE(empty.Empty());
    EXPECT_FALSE(empty.SamplePosition({0, 0}, 100).has_value());
    EXPECT_FALSE(empty.CalculatePath({0, 0}, {1, 1}).Found());

    EXPECT_THROW(NavMesh(WalkableArea{{{{0, 0}, {1, 0}}}}), std::invalid_argument);
    EXPECT_THROW(NavMesh(WalkableArea{{{{0, 0}, {1, 0}, {0, NAN}}}}), std::invalid_argument);
}

// A prepared scene keeps its mesh as tile data: the mesh made from it is the built
// one, query for query, and making it builds nothing.
TEST(NavMesh, AMeshFromItsTileDataAnswersAsTheBuiltOneWithoutBuilding) {
    const NavMesh built(LShape());
    ASSERT_FALSE(built.TileData().empty());
    const std::size_t buildsBefore = NavMesh::BuiltCount();
    const auto loaded = NavMesh::FromTileData(built.TileData());
    EXPECT_EQ(NavMesh::BuiltCount(), buildsBefore);
    EXPECT_EQ(loaded->PolygonCount(), built.PolygonCount());
    EXPECT_EQ(loaded->TileData(), built.TileData());
    std::vector<Vector3> points;
    for (float x = -0.5f; x <= 4.5f; x += 0.37f)
        for (float y = -0.5f; y <= 4.5f; y += 0.41f) points.push_back({x, y, 1});
    for (const Vector3& p : points) {
        EXPECT_EQ(loaded->SamplePosition(p, 0.3f), built.SamplePosition(p, 0.3f)) << p.x << ", " << p.y;
        const auto there = built.CalculatePath(points.front(), p), loadedThere = loaded->CalculatePath(points.front(), p);
        EXPECT_EQ(loadedThere.error, there.error);
        EXPECT_EQ(loadedThere.path.corners, there.path.corners);
    }
    EXPECT_TRUE(NavMesh::FromTileData({})->Empty());
}

TEST(NavMesh, TileDataThatIsNoTileOfThisMeshIsRefused) {
    const std::vector<uint8_t> tile = NavMesh(LShape()).TileData();
    const auto changed = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> copy = tile;
        std::memcpy(copy.data() + at, bytes.data(), bytes.size());
        return copy;
    };
    std::vector<uint8_t> longer = tile;
    longer.push_back(0);
    // The first polygon's first vertex index: past the header (100 bytes here) and
    // the vertices, 12 bytes each, after the polygon's link index.
    int vertCount = 0;
    std::memcpy(&vertCount, tile.data() + 7 * 4, 4);
    const size_t firstPolygonVertex = 100 + 12 * size_t(vertCount) + 4;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        float cellSize;
    } cases[] = {
        {"cut short", std::vector<uint8_t>(tile.begin(), tile.begin() + tile.size() / 2), 0.1f},
        {"shorter than a header", std::vector<uint8_t>(tile.begin(), tile.begin() + 10), 0.1f},
        {"a trailing byte", longer, 0.1f},
        {"another kind", changed(0, {'X', 'X', 'X', 'X'}), 0.1f},
        {"another version", changed(4, {99, 0, 0, 0}), 0.1f},
        {"another cell size", tile, 0.2f},
        {"a vertex it does not have", changed(firstPolygonVertex, {0xff, 0xff}), 0.1f},
    };
    for (const auto& c : cases)
        EXPECT_THROW(NavMesh::FromTileData(c.bytes, {c.cellSize}), std::invalid_argument) << c.what;
}

// A point well inside the mesh is answered without a search; every answer stays what
// Detour's own search gives, which the start of a path shows: across a shape with
// slanted and concave edges, on, near and off them.
TEST(NavMesh, SamplesEverywhereMatchTheSearchThePathsStartFrom) {
    const NavMesh mesh(WalkableArea{{{{0, 0}, {5, 0}, {5, 1.3f}, {2.2f, 1.9f}, {3.7f, 4.1f}, {0.4f, 3.3f}},
                                     {{4.1f, 0.6f}, {6.2f, 2.6f}, {5.3f, 4.4f}}}});
    const Vector3 anchor{1, 1, 0};
    int onMesh = 0, snapped = 0;
    for (float x = -0.4f; x < 6.6f; x += 0.013f)
        for (float y = -0.4f; y < 4.8f; y += 0.047f) {
            const Vector3 p{x, y, 0};
            const auto sample = mesh.SamplePosition(p, mesh.OnMeshTolerance());
            const auto path = mesh.CalculatePath(p, anchor);
            ASSERT_EQ(sample.has_value(), path.Found()) << x << ", " << y;
            if (!sample) continue;
            // A point the sample leaves as it is, the search leaves too; one it moves,
            // the search moves to the same place (the path's start is recomputed, so
            // to within rounding).
            const Vector3 start = path.path.corners.front();
            if (sample->x == x && sample->y == y) {
                ASSERT_TRUE(start.x == x && start.y == y) << x << ", " << y;
                ++onMesh;
            } else {
                ASSERT_FALSE(start.x == x && start.y == y) << x << ", " << y;
                ASSERT_NEAR(sample->x, start.x, 1e-4f) << x << ", " << y;
                ASSERT_NEAR(sample->y, start.y, 1e-4f) << x << ", " << y;
                ++snapped;
            }
        }
    EXPECT_GT(onMesh, 10000);
    EXPECT_GT(snapped, 100);
}

// A walk's run well inside one polygon covers only points that sample as themselves,
// bit for bit, near its line as well as on it; it covers a good share of the walks
// (each as far as the polygon it starts in), and nothing from a point at an edge or
// off the mesh.
TEST(NavMesh, AWalksRunWellInsideCoversOnlyPointsThatSampleAsThemselves) {
    const NavMesh mesh(WalkableArea{{{{0, 0}, {5, 0}, {5, 1.3f}, {2.2f, 1.9f}, {3.7f, 4.1f}, {0.4f, 3.3f}},
                                     {{4.1f, 0.6f}, {6.2f, 2.6f}, {5.3f, 4.4f}}}});
    const Vector3 towards[] = {{6, 4.2f}, {0.1f, 0.1f}, {3.3f, 4.5f}, {5.9f, 0.2f}, {-1, 2}};
    const float sideways[] = {0, 3e-5f, -3e-5f, 2e-4f};
    int covered = 0, points = 0;
    for (float x = 0.05f; x < 6.2f; x += 0.31f)
        for (float y = 0.05f; y < 4.4f; y += 0.29f) {
            const Vector3 from{x, y, 0.5f};
            for (const Vector3& to : towards) {
                const NavMesh::InsideRun run = mesh.WellInsideRun(from, to);
                const float dx = to.x - x, dy = to.y - y, length = std::hypot(dx, dy);
                for (float along = -0.05f; along < 3; along += 0.011f)
                    for (float side : sideways) {
                        const Vector3 p{x + (dx * along - dy * side) / length, y + (dy * along + dx * side) / length,
                                        0.5f};
                        ++points;
                        if (!run.Covers(p)) continue;
                        ++covered;
                        const auto sample = mesh.SamplePosition(p, 1);
                        ASSERT_TRUE(sample.has_value()) << p.x << ", " << p.y;
                        ASSERT_TRUE(sample->x == p.x && sample->y == p.y && sample->z == p.z) << p.x << ", " << p.y;
                    }
            }
        }
    EXPECT_GT(covered, points / 10);

    const NavMesh square(WalkableArea{{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}});
    const struct {
        const char* what;
        Vector3 from, to;
        bool covers;
    } cases[] = {
        {"across open floor", {0.5f, 2}, {3.5f, 2}, true},
        {"from the edge", {0, 2}, {3.5f, 2}, false},
        {"from a hair inside the edge", {1e-4f, 2}, {3.5f, 2}, false},
        {"from off the mesh", {-1, 2}, {3.5f, 2}, false},
        {"toward itself", {2, 2}, {2, 2}, false},
    };
    for (const auto& c : cases) {
        const NavMesh::InsideRun run = square.WellInsideRun(c.from, c.to);
        const Vector3 step = c.from + Vector3{0.1f, 0, 0};
        EXPECT_EQ(run.Covers(step), c.covers) << c.what;
        // Never past the edge it walks toward.
        EXPECT_FALSE(run.Covers({4.0f, 2})) << c.what;
        EXPECT_FALSE(run.Covers({3.9995f, 2})) << c.what;
    }
}

namespace {

// Two floors of odd corners, one touching the other.
WalkableArea TwoFloorsOfCorners() {
    return WalkableArea{{{{0, 0}, {5, 0}, {5, 1.3f}, {2.2f, 1.9f}, {3.7f, 4.1f}, {0.4f, 3.3f}},
                         {{4.1f, 0.6f}, {6.2f, 2.6f}, {5.3f, 4.4f}}}};
}

// Detour's own search over a mesh's tile, to hold the mesh's answers against.
struct DetourOwnSearch {
    explicit DetourOwnSearch(const NavMesh& mesh) : tile(mesh.TileData()) {
        ready = dtStatusSucceed(detour->init(tile.data(), int(tile.size()), 0)) &&
                dtStatusSucceed(query->init(detour, 2048));
    }
    ~DetourOwnSearch() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(detour);
    }
    DetourOwnSearch(const DetourOwnSearch&) = delete;
    DetourOwnSearch& operator=(const DetourOwnSearch&) = delete;

    std::vector<uint8_t> tile;  // the mesh reads it in place: it goes last
    dtNavMesh* detour = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    const dtQueryFilter filter;
    bool ready = false;
};

}  // namespace

// A path's ends are taken as Detour's own search takes them: the same polygons and
// points, so the same corners, bit for bit, from points well inside a polygon, near
// its edges and just off the mesh. The search here is Detour's on the mesh's tile.
TEST(NavMesh, PathsAreThoseOfDetoursOwnSearchFromTheirEnds) {
    const NavMesh mesh(TwoFloorsOfCorners());
    const DetourOwnSearch own(mesh);
    ASSERT_TRUE(own.ready);
    dtNavMeshQuery* query = own.query;
    const dtQueryFilter& filter = own.filter;
    // The nearest polygon close by, and within the mesh's tolerance only for a point off it.
    const auto nearest = [&](Vector3 p, float* point) {
        const float center[3] = {p.x, 0, p.y};
        for (const float reach : {0.05f, mesh.OnMeshTolerance()}) {
            const float extents[3] = {reach, 1, reach};
            dtPolyRef ref = 0;
            query->findNearestPoly(center, extents, &filter, &ref, point);
            if (ref && std::hypot(point[0] - p.x, point[2] - p.y) <= (reach < 0.1f ? 1e-4f : reach)) return ref;
        }
        return dtPolyRef(0);
    };
    const auto detoursCorners = [&](Vector3 a, Vector3 b) {
        std::vector<Vector3> corners;
        const bool reversed = std::pair(b.x, b.y) < std::pair(a.x, a.y);
        if (reversed) std::swap(a, b);
        float from[3], to[3];
        const dtPolyRef fromRef = nearest(a, from), toRef = nearest(b, to);
        if (!fromRef || !toRef) return corners;
        dtPolyRef corridor[256];
        int size = 0, count = 0;
        query->findPath(fromRef, toRef, from, to, &filter, corridor, &size, 256);
        float points[3 * 514];
        query->findStraightPath(from, to, corridor, size, points, nullptr, nullptr, &count, 514);
        for (int i = 0; i < count; ++i) corners.emplace_back(points[3 * i], points[3 * i + 2], 0.0f);
        if (reversed) std::reverse(corners.begin(), corners.end());
        return corners;
    };
    std::vector<Vector3> ends;
    for (float x = -0.05f; x < 6.3f; x += 0.37f)
        for (float y = -0.05f; y < 4.5f; y += 0.41f) ends.push_back({x, y, 0});
    // Points on and a hair inside the edges too.
    for (const Vector3 p : {Vector3{0, 1}, Vector3{1e-4f, 2}, Vector3{2.5f, 1e-3f}, Vector3{5, 1}, Vector3{4.999f, 0.5f}})
        ends.push_back(p);
    int found = 0;
    for (size_t i = 0; i < ends.size(); ++i)
        for (size_t k = i + 1; k < ends.size(); k += 3) {
            const auto path = mesh.CalculatePath(ends[i], ends[k]);
            const std::vector<Vector3> expected = detoursCorners(ends[i], ends[k]);
            ASSERT_EQ(path.Found(), !expected.empty()) << i << " to " << k;
            if (!path.Found()) continue;
            ++found;
            ASSERT_EQ(path.path.corners.size(), expected.size()) << i << " to " << k;
            for (size_t c = 0; c < expected.size(); ++c)
                ASSERT_TRUE(path.path.corners[c].xy() == expected[c].xy()) << i << " to " << k << " corner " << c;
        }
    EXPECT_GT(found, 500);
}

// Near an edge, where a point is not well inside any polygon, a sample still answers
// as Detour's own nearest-point search does, bit for bit: on, a hair inside and a
// hair outside every edge of every polygon (the mesh's own outline and the edges
// its polygons share), one float step either way, and beside the vertex at the
// origin, where a tiny coordinate squared rounds to nothing.
TEST(NavMesh, SamplesNearTheEdgesAreThoseOfDetoursOwnSearch) {
    const NavMesh mesh(TwoFloorsOfCorners());
    const DetourOwnSearch own(mesh);
    ASSERT_TRUE(own.ready);
    dtNavMeshQuery* query = own.query;
    const dtQueryFilter& filter = own.filter;
    // The search close by first (a point on the floor is its own nearest point), then
    // as far as the radius.
    const auto detoursSample = [&](Vector3 p, float radius) -> std::optional<Vector3> {
        const float center[3] = {p.x, 0, p.y};
        float point[3];
        const auto search = [&](float reach) {
            const float extents[3] = {std::max(reach, 1e-3f), 1, std::max(reach, 1e-3f)};
            dtPolyRef ref = 0;
            query->findNearestPoly(center, extents, &filter, &ref, point);
            return ref;
        };
        if (radius > 0.05f && search(0.05f) && std::hypot(point[0] - p.x, point[2] - p.y) <= 1e-4f)
            return Vector3{point[0], point[2], p.z};
        if (search(radius) && std::hypot(point[0] - p.x, point[2] - p.y) <= radius) return Vector3{point[0], point[2], p.z};
        return std::nullopt;
    };
    const dtMeshTile* built = static_cast<const dtNavMesh*>(own.detour)->getTile(0);
    ASSERT_TRUE(built && built->header);
    std::vector<Vector3> probes;
    for (int i = 0; i < built->header->polyCount; ++i) {
        const dtPoly& poly = built->polys[i];
        for (int k = 0; k < poly.vertCount; ++k) {
            const float* a = &built->verts[poly.verts[k] * 3];
            const float* b = &built->verts[poly.verts[(k + 1) % poly.vertCount] * 3];
            const double ex = b[0] - a[0], ey = b[2] - a[2], length = std::hypot(ex, ey);
            for (int step = 0; step <= 20; ++step)
                for (const double off : {-2e-3, -1e-4, -1e-6, 0.0, 1e-6, 1e-4, 2e-3}) {
                    const double f = step / 20.0;
                    const Vector3 p{float(a[0] + ex * f - ey / length * off), float(a[2] + ey * f + ex / length * off), 0.5f};
                    probes.push_back(p);
                    probes.push_back({std::nextafter(p.x, -10.0f), p.y, 0.5f});
                    probes.push_back({p.x, std::nextafter(p.y, 10.0f), 0.5f});
                }
        }
    }
    for (const float x : {0.0f, 1e-45f, 1e-30f, 1e-7f})
        for (const float y : {0.0f, 1e-45f, 0.2f}) probes.push_back({x, y, 0.5f});
    int themselves = 0, moved = 0;
    for (const Vector3& p : probes)
        for (const float radius : {0.0f, mesh.OnMeshTolerance(), 1.0f}) {
            const auto sample = mesh.SamplePosition(p, radius);
            const auto expected = detoursSample(p, radius);
            ASSERT_EQ(sample.has_value(), expected.has_value()) << p.x << ", " << p.y << " r=" << radius;
            if (!sample) continue;
            ASSERT_TRUE(sample->x == expected->x && sample->y == expected->y && sample->z == p.z)
                << p.x << ", " << p.y << " r=" << radius << ": " << sample->x << ", " << sample->y << " for "
                << expected->x << ", " << expected->y;
            ++(sample->x == p.x && sample->y == p.y ? themselves : moved);
        }
    EXPECT_GT(themselves, 1000);
    EXPECT_GT(moved, 1000);
}
