#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/math/VectorText.h"

// Recast and Detour work in a y-up world; our floor is the x-y plane. A floor
// point (x, y) is Recast's (x, 0, y). The whole mesh lies at Recast height 0.

namespace Platform {

namespace {

constexpr float cellHeight = 0.1f;
constexpr int maxGridSide = 16000;  // Detour keeps vertex coordinates in 16 bits

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;

void Check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("navigation mesh build failed at ") + step);
}

void ValidateArea(const WalkableArea& area) {
    for (size_t i = 0; i < area.polygons.size(); ++i) {
        auto& polygon = area.polygons[i];
        if (polygon.size() < 3)
            throw std::invalid_argument("walkable polygon " + std::to_string(i) + " has fewer than 3 points");
        for (auto& p : polygon)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                throw std::invalid_argument("walkable polygon " + std::to_string(i) + " has a point that is not a number");
    }
}

// The grid the area is sampled on: its origin lies on a multiple of the cell size
// and one empty cell surrounds the area, so its outline is a wall everywhere.
struct Grid {
    double originX = 0, originY = 0, cell = 0;
    int width = 0, height = 0;
};

Grid MakeGrid(const WalkableArea& area, double cell) {
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
    for (auto& polygon : area.polygons)
        for (auto& p : polygon) {
            minX = std::min(minX, double(p.x));
            minY = std::min(minY, double(p.y));
            maxX = std::max(maxX, double(p.x));
            maxY = std::max(maxY, double(p.y));
        }
    Grid grid;
    grid.cell = cell;
    grid.originX = (std::floor(minX / cell) - 1) * cell;
    grid.originY = (std::floor(minY / cell) - 1) * cell;
    double w = std::ceil((maxX - grid.originX) / cell) + 1;
    double h = std::ceil((maxY - grid.originY) / cell) + 1;
    if (w > maxGridSide || h > maxGridSide)
        throw std::invalid_argument("walkable area too large for the navigation cell size");
    grid.width = int(w);
    grid.height = int(h);
    return grid;
}

// Cells whose centre lies inside any polygon (each polygon by the even-odd rule).
std::vector<uint8_t> FillCells(const WalkableArea& area, const Grid& grid) {
    std::vector<uint8_t> cells(size_t(grid.width) * grid.height, 0);
    std::vector<double> crossings;
    for (auto& polygon : area.polygons) {
        for (int row = 0; row < grid.height; ++row) {
            double y = grid.originY + (row + 0.5) * grid.cell;
            crossings.clear();
            for (size_t i = 0, n = polygon.size(); i < n; ++i) {
                Vector2 a = polygon[i], b = polygon[(i + 1) % n];
                if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                    crossings.push_back(a.x + (y - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                int first = int(std::ceil((crossings[k] - grid.originX) / grid.cell - 0.5));
                int last = int(std::ceil((crossings[k + 1] - grid.originX) / grid.cell - 0.5)) - 1;
                first = std::max(first, 0);
                last = std::min(last, grid.width - 1);
                for (int col = first; col <= last; ++col) cells[size_t(row) * grid.width + col] = 1;
            }
        }
    }
    return cells;
}

void ToRecast(Vector3 p, float* out) {
    out[0] = p.x;
    out[1] = 0;
    out[2] = p.y;
}

float FloorDistance(const float* recast, Vector3 p) {
    return std::hypot(recast[0] - p.x, recast[2] - p.y);
}

}  // namespace

// The mesh's polygons on the floor, found by a grid of buckets: tells a point that
// lies well inside one of them. Detour answers such a point with the point itself
// (it stands over its polygon, no other polygon is nearer), so a sample of it needs
// no search; a point near an edge or off the mesh is left to Detour. Each bucket is
// cut into finer cells, and a cell found to lie wholly well inside one polygon
// answers every later point in it at once (worked out when a point first falls in
// it; callers on several threads may share a mesh).
class InnerPoints {
public:
    // Farther than this inside every edge of a polygon: inside it beyond rounding.
    static constexpr double margin = 1e-3;
    // A cell is whole when its corners are this much farther in still, so that every
    // point in it passes the point's own test whatever the rounding of its cell.
    static constexpr double cellMargin = 2e-3;
    static constexpr int cellsPerBucket = 8;

    void Build(const dtMeshTile& tile) {
        const dtMeshHeader& header = *tile.header;
        minX = header.bmin[0];
        minY = header.bmin[2];
        const double width = header.bmax[0] - minX, height = header.bmax[2] - minY;
        columns = std::clamp(int(std::sqrt(double(header.polyCount))) + 1, 1, 256);
        rows = columns;
        cellX = std::max(width / columns, 1e-6);
        cellY = std::max(height / rows, 1e-6);
        buckets.assign(size_t(columns) * rows, {});
        fineColumns = columns * cellsPerBucket;
        fineRows = rows * cellsPerBucket;
        fineX = cellX / cellsPerBucket;
        fineY = cellY / cellsPerBucket;
        cells = std::vector<std::atomic<std::uint8_t>>(size_t(fineColumns) * fineRows);
        for (int i = 0; i < header.polyCount; ++i) {
            const dtPoly& poly = tile.polys[i];
            if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3) continue;
            std::vector<std::pair<double, double>> points;
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* v = &tile.verts[poly.verts[k] * 3];
                points.emplace_back(v[0], v[2]);
            }
            double area = 0;
            for (size_t k = 0, n = points.size(); k < n; ++k)
                area += points[k].first * points[(k + 1) % n].second - points[(k + 1) % n].first * points[k].second;
            if (area == 0) continue;
            // Each edge as the line n.p = c with its unit normal n pointing inwards.
            Polygon polygon;
            for (size_t k = 0, n = points.size(); k < n; ++k) {
                const auto [ax, ay] = points[k];
                const auto [bx, by] = points[(k + 1) % n];
                const double length = std::hypot(bx - ax, by - ay);
                if (length == 0) continue;
                const double sign = area > 0 ? 1 : -1;
                const double nx = -(by - ay) / length * sign, ny = (bx - ax) / length * sign;
                polygon.edges.push_back({nx, ny, nx * ax + ny * ay});
            }
            double loX = HUGE_VAL, loY = HUGE_VAL, hiX = -HUGE_VAL, hiY = -HUGE_VAL;
            for (const auto& [x, y] : points) {
                loX = std::min(loX, x);
                loY = std::min(loY, y);
                hiX = std::max(hiX, x);
                hiY = std::max(hiY, y);
            }
            polygon.loX = loX;
            polygon.loY = loY;
            polygon.hiX = hiX;
            polygon.hiY = hiY;
            polygon.tileIndex = i;
            const size_t index = polygons.size();
            polygons.push_back(std::move(polygon));
            for (int row = Row(loY); row <= Row(hiY); ++row)
                for (int col = Column(loX); col <= Column(hiX); ++col)
                    buckets[size_t(row) * columns + col].push_back(index);
        }
    }

    bool WellInside(Vector3 p) const {
        if (buckets.empty()) return false;
        const double x = p.x, y = p.y;
        // Also false for a coordinate that is not a number.
        if (!(x >= minX && x < minX + cellX * columns && y >= minY && y < minY + cellY * rows)) return false;
        const int fineCol = std::min(int((x - minX) / fineX), fineColumns - 1);
        const int fineRow = std::min(int((y - minY) / fineY), fineRows - 1);
        std::atomic<std::uint8_t>& cell = cells[size_t(fineRow) * fineColumns + fineCol];
        std::uint8_t known = cell.load(std::memory_order_relaxed);
        if (known == unknownCell) {
            known = WholeCell(fineCol, fineRow) ? wholeCell : partCell;
            cell.store(known, std::memory_order_relaxed);
        }
        if (known == wholeCell) return true;
        // Points asked one after another mostly lie in the same polygon (a path walked
        // in steps): the polygon that held the thread's last such point is tried first.
        // Any polygon holding the point gives the same answer as the bucket's.
        thread_local LastFound last;
        if (last.points == this && last.index < polygons.size() && Inside(polygons[last.index], x, y)) return true;
        const int col = std::min(int((x - minX) / cellX), columns - 1), row = std::min(int((y - minY) / cellY), rows - 1);
        for (size_t index : buckets[size_t(row) * columns + col])
            if (Inside(polygons[index], x, y)) {
                last = {this, index};
                return true;
            }
        return false;
    }

    // The tile's index of the polygon the point lies well inside; -1 for none.
    int Holding(Vector3 p) const {
        if (buckets.empty()) return -1;
        const double x = p.x, y = p.y;
        if (!(x >= minX && x < minX + cellX * columns && y >= minY && y < minY + cellY * rows)) return -1;
        const int col = std::min(int((x - minX) / cellX), columns - 1), row = std::min(int((y - minY) / cellY), rows - 1);
        for (size_t index : buckets[size_t(row) * columns + col])
            if (Inside(polygons[index], x, y)) return polygons[index].tileIndex;
        return -1;
    }

    // Calls visit with the tile's index of each polygon whose bounds hold the point,
    // until it returns true; whether one did.
    template <class Visit>
    bool AnyAround(Vector3 p, Visit visit) const {
        if (buckets.empty()) return false;
        const double x = p.x, y = p.y;
        if (!(x >= minX && x < minX + cellX * columns && y >= minY && y < minY + cellY * rows)) return false;
        const int col = std::min(int((x - minX) / cellX), columns - 1), row = std::min(int((y - minY) / cellY), rows - 1);
        for (size_t index : buckets[size_t(row) * columns + col]) {
            const Polygon& polygon = polygons[index];
            if (x >= polygon.loX && x <= polygon.hiX && y >= polygon.loY && y <= polygon.hiY && visit(polygon.tileIndex))
                return true;
        }
        return false;
    }

    // The run from the point along the unit direction: how far every point near it
    // keeps the margin from each edge of the polygon holding the point, with room
    // for its sideways slack; 0 when no polygon holds the point that far in.
    double Reach(double x, double y, double ux, double uy) const {
        if (buckets.empty()) return 0;
        if (!(x >= minX && x < minX + cellX * columns && y >= minY && y < minY + cellY * rows)) return 0;
        constexpr double within = margin + 2 * NavMesh::InsideRun::sideways;
        const Polygon* holding = nullptr;
        const int col = std::min(int((x - minX) / cellX), columns - 1), row = std::min(int((y - minY) / cellY), rows - 1);
        for (size_t index : buckets[size_t(row) * columns + col])
            if (Inside(polygons[index], x, y, within)) {
                holding = &polygons[index];
                break;
            }
        if (!holding) return 0;
        double reach = HUGE_VAL;
        for (const Edge& e : holding->edges) {
            const double closing = -(e.nx * ux + e.ny * uy);
            if (closing > 0) reach = std::min(reach, (e.nx * x + e.ny * y - e.c - within) / closing);
        }
        return reach;
    }

private:
    struct Edge {
        double nx, ny, c;
    };
    struct LastFound {
        const InnerPoints* points = nullptr;
        size_t index = 0;
    };
    struct Polygon {
        std::vector<Edge> edges;
        double loX = 0, loY = 0, hiX = 0, hiY = 0;  // its bounds
        int tileIndex = 0;                          // its index among the tile's polygons
    };

    // Polygons of the mesh are convex: inside when on the inner side of every edge.
    static bool Inside(const Polygon& polygon, double x, double y, double within = margin) {
        if (!(x > polygon.loX && x < polygon.hiX && y > polygon.loY && y < polygon.hiY)) return false;
        for (const Edge& e : polygon.edges)
            if (e.nx * x + e.ny * y - e.c <= within) return false;
        return true;
    }
    // Whether the fine cell lies well inside one polygon of its bucket: its four
    // corners do (the polygon and the cell are convex).
    bool WholeCell(int fineCol, int fineRow) const {
        const double x0 = minX + fineX * fineCol, x1 = x0 + fineX;
        const double y0 = minY + fineY * fineRow, y1 = y0 + fineY;
        const int col = std::min(fineCol / cellsPerBucket, columns - 1), row = std::min(fineRow / cellsPerBucket, rows - 1);
        for (size_t index : buckets[size_t(row) * columns + col]) {
            const Polygon& polygon = polygons[index];
            if (Inside(polygon, x0, y0, cellMargin) && Inside(polygon, x1, y0, cellMargin) &&
                Inside(polygon, x0, y1, cellMargin) && Inside(polygon, x1, y1, cellMargin))
                return true;
        }
        return false;
    }
    int Column(double x) const { return std::clamp(int((x - minX) / cellX), 0, columns - 1); }
    int Row(double y) const { return std::clamp(int((y - minY) / cellY), 0, rows - 1); }

    double minX = 0, minY = 0, cellX = 1, cellY = 1;
    int columns = 0, rows = 0;
    std::vector<Polygon> polygons;
    std::vector<std::vector<size_t>> buckets;
    static constexpr std::uint8_t unknownCell = 0, wholeCell = 1, partCell = 2;
    double fineX = 1, fineY = 1;
    int fineColumns = 0, fineRows = 0;
    mutable std::vector<std::atomic<std::uint8_t>> cells;  // by fine row and column
};

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygonCount = 0;
    dtPolyRef polygonBase = 0;  // the reference of the tile's first polygon
    InnerPoints innerPoints;
    // Points kept by segment (the bits of its two ends); entries are never taken out,
    // so a kept vector stays where it is. Paths found, by their ends likewise: the
    // same two points are joined by the same path every time.
    static constexpr size_t maxKeptSegments = 4096;
    mutable std::mutex keptLock;
    mutable std::map<std::array<std::uint32_t, 6>, std::vector<Vector3>> kept;
    mutable std::map<std::array<std::uint32_t, 6>, NavPathResult> keptPaths;

    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // The polygon and nearest mesh point no farther than maxDistance on the floor.
    // A point on the floor is its own nearest point: a search of the few polygons
    // right around it finds that, and only a point off the floor needs the wide one.
    dtPolyRef Nearest(Vector3 position, float maxDistance, float* nearest) const {
        constexpr float onFloor = 1e-4f, closeBy = 0.05f;
        if (maxDistance > closeBy) {
            const dtPolyRef ref = Search(position, closeBy, nearest);
            if (ref && FloorDistance(nearest, position) <= onFloor) return ref;
        }
        const dtPolyRef ref = Search(position, maxDistance, nearest);
        return ref && FloorDistance(nearest, position) <= maxDistance ? ref : 0;
    }

    // The polygon and point a path from or to the position starts or ends at, as the
    // search would find them. A point well inside a polygon stands over that one
    // alone (the mesh is one flat layer): the search would take it with the point's
    // height on it, which the polygon gives without a search (and Detour answers
    // only for a point it finds in the polygon too).
    dtPolyRef PathEnd(Vector3 position, float maxDistance, float* nearest) const {
        if (const int index = innerPoints.Holding(position); index >= 0) {
            const dtPolyRef ref = polygonBase | dtPolyRef(index);
            ToRecast(position, nearest);
            if (dtStatusSucceed(query->getPolyHeight(ref, nearest, &nearest[1]))) return ref;
        }
        return Nearest(position, maxDistance, nearest);
    }

    // Whether the point stands over a polygon as Detour tests it (near an edge, where
    // the margin of InnerPoints leaves it). Detour's nearest point to it is then the
    // point itself: the mesh is flat at height 0, so the polygon it stands over is
    // nearer than any other, and a tie is a polygon touching it there.
    bool OverPolygon(Vector3 position) const {
        // Near zero a distance squared can round to zero and tie a polygon's edge, a
        // hair away, with the polygon the point stands over.
        constexpr float tiny = 1e-6f;
        if ((position.x != 0 && std::abs(position.x) < tiny) || (position.y != 0 && std::abs(position.y) < tiny))
            return false;
        float point[3], height;
        ToRecast(position, point);
        return innerPoints.AnyAround(position, [&](int index) {
            return dtStatusSucceed(query->getPolyHeight(polygonBase | dtPolyRef(index), point, &height));
        });
    }

    dtPolyRef Search(Vector3 position, float reach, float* nearest) const {
        float center[3], extents[3] = {std::max(reach, 1e-3f), 1.0f, std::max(reach, 1e-3f)};
        ToRecast(position, center);
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
        return ref;
    }
};

namespace {
std::size_t meshesBuilt = 0;
}  // namespace

std::size_t NavMesh::BuiltCount() { return meshesBuilt; }

NavMesh::NavMesh(const WalkableArea& area, NavMeshSettings settings) : settings(settings) {
    ++meshesBuilt;
    if (!(settings.cellSize > 0)) throw std::invalid_argument("navigation cell size must be positive");
    ValidateArea(area);
    detour = std::make_unique<Detour>();
    if (area.polygons.empty()) return;

    Grid grid = MakeGrid(area, settings.cellSize);
    std::vector<uint8_t> cells = FillCells(area, grid);
    if (std::find(cells.begin(), cells.end(), 1) == cells.end()) return;

    const float cs = settings.cellSize;
    float bmin[3] = {float(grid.originX), -cellHeight, float(grid.originY)};
    float bmax[3] = {float(grid.originX + grid.width * grid.cell), 2 * cellHeight,
                     float(grid.originY + grid.height * grid.cell)};
    rcContext context(false);

    Heightfield solid(rcAllocHeightfield());
    Check(solid && rcCreateHeightfield(&context, *solid, grid.width, grid.height, bmin, bmax, cs, cellHeight),
          "heightfield");
    // One span per walkable cell, its top at height 0.
    for (int row = 0; row < grid.height; ++row)
        for (int col = 0; col < grid.width; ++col)
            if (cells[size_t(row) * grid.width + col])
                Check(rcAddSpan(&context, *solid, col, row, 0, 1, RC_WALKABLE_AREA, 0), "span");

    CompactHeightfield compact(rcAllocCompactHeightfield());
    Check(compact && rcBuildCompactHeightfield(&context, 2, 1, *solid, *compact), "compact heightfield");
    solid.reset();
    Check(rcBuildDistanceField(&context, *compact), "distance field");
    Check(rcBuildRegions(&context, *compact, 0, 0, 400), "regions");

    ContourSet contours(rcAllocContourSet());
    Check(contours && rcBuildContours(&context, *compact, 1.0f, 0, *contours), "contours");
    PolyMesh polys(rcAllocPolyMesh());
    Check(polys && rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polys), "polygons");
    if (polys->npolys == 0) return;
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.walkableHeight = 2 * cellHeight;
    params.walkableRadius = 0;
    params.walkableClimb = cellHeight;
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = polys->cs;
    params.ch = polys->ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Check(dtCreateNavMeshData(&params, &data, &dataSize), "mesh data");
    std::vector<uint8_t> tile(data, data + dataSize);
    dtFree(data);
    Attach(std::move(tile), polys->npolys);
}

NavMesh::NavMesh(NavMeshSettings settings) : settings(settings), detour(std::make_unique<Detour>()) {}

// Detour takes a copy it may change (it links the polygons in place); the tile as
// built stays in tileData.
void NavMesh::Attach(std::vector<uint8_t> tile, int polygonCount) {
    auto* data = static_cast<unsigned char*>(dtAlloc(int(tile.size()), DT_ALLOC_PERM));
    Check(data != nullptr, "mesh");
    std::copy(tile.begin(), tile.end(), data);
    detour->mesh = dtAllocNavMesh();
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, int(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false, "mesh");
    }
    detour->query = dtAllocNavMeshQuery();
    int searchNodes = std::clamp(2 * polygonCount + 64, 64, 65535);
    Check(detour->query && dtStatusSucceed(detour->query->init(detour->mesh, searchNodes)), "query");
    detour->polygonCount = polygonCount;
    const dtMeshTile* built = static_cast<const dtNavMesh*>(detour->mesh)->getTile(0);
    if (built && built->header) {
        detour->innerPoints.Build(*built);
        detour->polygonBase = detour->mesh->getPolyRefBase(built);
    }
    tileData = std::move(tile);
}

std::shared_ptr<const NavMesh> NavMesh::FromTileData(std::span<const uint8_t> data, NavMeshSettings settings) {
    if (!(settings.cellSize > 0)) throw std::invalid_argument("navigation cell size must be positive");
    std::shared_ptr<NavMesh> mesh(new NavMesh(settings));
    if (data.empty()) return mesh;
    const auto fail = [](const std::string& why) { throw std::invalid_argument("navigation tile data: " + why); };
    dtMeshHeader header;
    if (data.size() < sizeof(header)) fail("shorter than its header");
    std::memcpy(&header, data.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC) fail("not a navigation tile");
    if (header.version != DT_NAVMESH_VERSION) fail("another version");
    if (std::abs(header.bvQuantFactor * settings.cellSize - 1.0f) > 1e-4f) fail("made at another cell size");
    if (header.polyCount <= 0 || header.vertCount <= 0 || header.maxLinkCount < 0 || header.detailMeshCount < 0 ||
        header.detailVertCount < 0 || header.detailTriCount < 0 || header.bvNodeCount < 0 || header.offMeshConCount < 0)
        fail("counts out of range");
    // The parts as Detour lays them out, each aligned to 4 bytes.
    const auto part = [](size_t size, int count) { return (size * size_t(count) + 3) / 4 * 4; };
    const size_t expected = part(sizeof(dtMeshHeader), 1) + part(sizeof(float) * 3, header.vertCount) +
                            part(sizeof(dtPoly), header.polyCount) + part(sizeof(dtLink), header.maxLinkCount) +
                            part(sizeof(dtPolyDetail), header.detailMeshCount) +
                            part(sizeof(float) * 3, header.detailVertCount) + part(4, header.detailTriCount) +
                            part(sizeof(dtBVNode), header.bvNodeCount) +
                            part(sizeof(dtOffMeshConnection), header.offMeshConCount);
    if (data.size() != expected) fail("its length does not match its counts");
    const size_t polysAt = part(sizeof(dtMeshHeader), 1) + part(sizeof(float) * 3, header.vertCount);
    for (int i = 0; i < header.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, data.data() + polysAt + sizeof(dtPoly) * size_t(i), sizeof(poly));
        if (poly.vertCount > DT_VERTS_PER_POLYGON) fail("a polygon with too many vertices");
        for (int k = 0; k < poly.vertCount; ++k)
            if (poly.verts[k] >= header.vertCount) fail("a polygon naming a vertex it does not have");
    }
    mesh->Attach(std::vector<uint8_t>(data.begin(), data.end()), header.polyCount);
    return mesh;
}

NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const { return detour->polygonCount; }

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) const {
    if (Empty() || !(maxDistance >= 0)) return std::nullopt;
    if (detour->innerPoints.WellInside(position)) return position;
    if (detour->OverPolygon(position)) return position;
    float nearest[3];
    if (!detour->Nearest(position, maxDistance, nearest)) return std::nullopt;
    return Vector3{nearest[0], nearest[2], position.z};
}

NavMesh::InsideRun NavMesh::WellInsideRun(Vector3 from, Vector3 toward) const {
    InsideRun run;
    run.x = from.x;
    run.y = from.y;
    const double dx = double(toward.x) - run.x, dy = double(toward.y) - run.y, length = std::hypot(dx, dy);
    if (Empty() || !(length > 0)) return run;
    run.ux = dx / length;
    run.uy = dy / length;
    run.reach = detour->innerPoints.Reach(run.x, run.y, run.ux, run.uy);
    return run;
}

namespace {
std::array<std::uint32_t, 6> SegmentKey(Vector3 a, Vector3 b) {
    return {std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(a.z),
            std::bit_cast<std::uint32_t>(b.x), std::bit_cast<std::uint32_t>(b.y), std::bit_cast<std::uint32_t>(b.z)};
}

// Depth runs evenly from the start's to the end's along the way.
void SetDepths(std::vector<Vector3>& corners, Vector3 from, Vector3 to) {
    float total = NavMesh::PathLength(corners), walked = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) walked += Vector2::Distance(corners[i - 1].xy(), corners[i].xy());
        float t = total > 0 ? walked / total : 0;
        corners[i].z = from.z + (to.z - from.z) * t;
    }
    corners.back().z = to.z;
}
}  // namespace

const std::vector<Vector3>* NavMesh::KeptSegmentPoints(Vector3 a, Vector3 b) const {
    const std::lock_guard lock(detour->keptLock);
    const auto it = detour->kept.find(SegmentKey(a, b));
    return it == detour->kept.end() ? nullptr : &it->second;
}

void NavMesh::KeepSegmentPoints(Vector3 a, Vector3 b, std::vector<Vector3> points) const {
    const std::lock_guard lock(detour->keptLock);
    if (detour->kept.size() < Detour::maxKeptSegments) detour->kept.try_emplace(SegmentKey(a, b), std::move(points));
}

bool NavMesh::Contains(Vector3 position) const { return SamplePosition(position, OnMeshTolerance()).has_value(); }

NavPathResult NavMesh::CalculatePath(Vector3 from, Vector3 to) const {
    const auto key = SegmentKey(from, to);
    {
        const std::lock_guard lock(detour->keptLock);
        if (const auto it = detour->keptPaths.find(key); it != detour->keptPaths.end()) return it->second;
        // Two ends in order run the search between the same points either way (see
        // SearchPath): a path found the other way round has the corners, reversed, with
        // the depths of this way's ends.
        const auto a = std::pair(from.x, from.y), b = std::pair(to.x, to.y);
        const auto back = (a < b) != (b < a) ? detour->keptPaths.find(SegmentKey(to, from)) : detour->keptPaths.end();
        if (back != detour->keptPaths.end() && back->second.Found()) {
            NavPathResult result;
            result.path.corners.assign(back->second.path.corners.rbegin(), back->second.path.corners.rend());
            SetDepths(result.path.corners, from, to);
            if (detour->keptPaths.size() < Detour::maxKeptSegments) detour->keptPaths.try_emplace(key, result);
            return result;
        }
    }
    NavPathResult result = SearchPath(from, to);
    const std::lock_guard lock(detour->keptLock);
    if (detour->keptPaths.size() < Detour::maxKeptSegments) detour->keptPaths.try_emplace(key, result);
    return result;
}

NavPathResult NavMesh::SearchPath(Vector3 from, Vector3 to) const {
    NavPathResult result;
    // The search always runs from the lower point to the higher one, so both
    // directions give the same corners.
    bool reversed = std::pair(to.x, to.y) < std::pair(from.x, from.y);
    Vector3 start = reversed ? to : from, end = reversed ? from : to;

    float startPoint[3], endPoint[3];
    dtPolyRef startRef = Empty() ? 0 : detour->PathEnd(start, OnMeshTolerance(), startPoint);
    dtPolyRef endRef = Empty() ? 0 : detour->PathEnd(end, OnMeshTolerance(), endPoint);
    if (!startRef || !endRef) {
        Vector3 off = !startRef ? start : end;
        if (!startRef && !endRef) off = from;
        result.error = "Point " + ToString(off) + " is off the navigation mesh";
        return result;
    }

    std::vector<dtPolyRef> corridor(size_t(detour->polygonCount));
    int corridorSize = 0;
    dtStatus status = detour->query->findPath(startRef, endRef, startPoint, endPoint, &detour->filter, corridor.data(),
                                              &corridorSize, int(corridor.size()));
    if (dtStatusFailed(status) || corridorSize == 0 || corridor[size_t(corridorSize - 1)] != endRef) {
        result.error = "No path from " + ToString(from) + " to " + ToString(to) + " on the navigation mesh";
        return result;
    }

    int maxCorners = 2 * corridorSize + 2, cornerCount = 0;
    std::vector<float> corners(size_t(maxCorners) * 3);
    status = detour->query->findStraightPath(startPoint, endPoint, corridor.data(), corridorSize, corners.data(),
                                             nullptr, nullptr, &cornerCount, maxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) {
        result.error = "No path from " + ToString(from) + " to " + ToString(to) + " on the navigation mesh";
        return result;
    }

    auto& out = result.path.corners;
    out.reserve(size_t(cornerCount));
    for (int i = 0; i < cornerCount; ++i) out.emplace_back(corners[size_t(i) * 3], corners[size_t(i) * 3 + 2], 0.0f);
    if (reversed) std::reverse(out.begin(), out.end());

    SetDepths(out, from, to);
    return result;
}

float NavMesh::PathLength(std::span<const Vector3> corners) {
    double length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Vector2::Distance(corners[i - 1].xy(), corners[i].xy());
    return float(length);
}

}  // namespace Platform
