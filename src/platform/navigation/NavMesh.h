#pragma once
// A navigation mesh over a walkable area: nearest points, paths as corner lists
// and their lengths. The floor is the x-y plane; z never enters a query or a
// length, and a point the mesh returns keeps the z of the point asked about.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/navigation/WalkableArea.h"

namespace Platform {

struct NavMeshSettings {
    // Side of the grid cells the area is sampled on. Polygon vertices on multiples
    // of it are kept exactly; other edges are followed within about one cell.
    float cellSize = 0.1f;
};

// A path found on the mesh: its start, the corners where it turns, its end.
struct NavMeshPath {
    std::vector<Vector3> corners;
};

struct NavPathResult {
    NavMeshPath path;
    std::string error;  // empty when a path was found

    bool Found() const { return error.empty(); }
};

class NavMesh {
public:
    // Throws std::invalid_argument for a polygon with fewer than three points, a
    // coordinate that is not finite or an area too large for the cell size.
    explicit NavMesh(const WalkableArea& area, NavMeshSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    // How many meshes the process has started to build: building one is the
    // costly part of loading a scene, so tools and tests watch it.
    static std::size_t BuiltCount();
    NavMesh& operator=(const NavMesh&) = delete;

    // The built mesh as Detour's tile data (empty for an empty mesh): what a prepared
    // scene keeps, so that loading it builds nothing.
    const std::vector<uint8_t>& TileData() const { return tileData; }
    // The mesh of tile data that TileData() gave at the same settings, not built again.
    // Throws std::invalid_argument for bytes that are no such tile: another kind or
    // version, another cell size, a length its counts do not give, or a polygon
    // naming a vertex it does not have.
    static std::shared_ptr<const NavMesh> FromTileData(std::span<const uint8_t> data, NavMeshSettings settings = {});

    // The nearest point of the mesh no farther than maxDistance from position.
    std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) const;

    // A straight walk on the floor from a point toward another, over the stretch
    // that stays well inside the one polygon the point lies in: any point near that
    // stretch samples as itself, so a walk in small steps needs no sample until it
    // leaves it. Empty (covering nothing) when the point is near an edge or off the mesh.
    struct InsideRun {
        double x = 0, y = 0;    // where it starts
        double ux = 0, uy = 0;  // its unit direction on the floor
        double reach = 0;       // how far along it stays well inside
        // How far off its line a point may lie and still be covered: room for the
        // rounding of steps worked out one from another, far less than the margin a
        // point well inside keeps from every edge.
        static constexpr double sideways = 5e-5;

        // A point at most reach along the walk and near its line: it samples as itself.
        bool Covers(Vector3 p) const {
            const double dx = double(p.x) - x, dy = double(p.y) - y;
            const double along = dx * ux + dy * uy, side = dx * uy - dy * ux;
            return along >= 0 && along < reach && side < sideways && side > -sideways;
        }
    };
    InsideRun WellInsideRun(Vector3 from, Vector3 toward) const;

    // Points a caller worked out along the segment from a to b (its ends exactly, bit
    // for bit) and kept with the mesh, which never changes, so that the same segment
    // walked again needs no samples: null when none are kept. Safe from several threads.
    const std::vector<Vector3>* KeptSegmentPoints(Vector3 a, Vector3 b) const;
    // Keeps them for that segment; the first kept stays, and past a few thousand
    // segments nothing more is kept.
    void KeepSegmentPoints(Vector3 a, Vector3 b, std::vector<Vector3> points) const;

    // True when the position lies on the mesh (within OnMeshTolerance()).
    bool Contains(Vector3 position) const;

    // A path between two points on the mesh. Its error names a point that is off
    // the mesh, or both points when no path joins them. A path and the path
    // between the same points the other way round are each other's reverse. The
    // answer for the same two points (bit for bit) is kept and given again.
    NavPathResult CalculatePath(Vector3 from, Vector3 to) const;

    // Sum of the x-y distances between consecutive corners; 0 for fewer than two.
    static float PathLength(std::span<const Vector3> corners);

    // How far a point may lie outside the mesh and still count as on it: the
    // mesh follows the authored edges only to within a cell.
    float OnMeshTolerance() const { return settings.cellSize * 1.5f; }
    int PolygonCount() const;
    bool Empty() const { return PolygonCount() == 0; }

private:
    struct Detour;
    explicit NavMesh(NavMeshSettings settings);
    NavPathResult SearchPath(Vector3 from, Vector3 to) const;
    void Attach(std::vector<uint8_t> tile, int polygonCount);

    NavMeshSettings settings;
    std::unique_ptr<Detour> detour;
    std::vector<uint8_t> tileData;
};

}  // namespace Platform
