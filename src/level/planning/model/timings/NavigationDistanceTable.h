#pragma once
// The walking distances between a hotel's fixed places, measured ahead from its
// navigation mesh in both directions and kept in a file beside its scene, so a level
// looks them up instead of walking the mesh. The file names the mesh it was measured
// on by a hash of the mesh's tile data: for any other mesh it is not taken.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {
class NavMesh;
}

namespace Model::Director {

class NavigationDistanceTable {
public:
    // Every ordered pair of the points measured as the distance calculator measures
    // it; a pair the mesh joins by no path is left out. Repeated points count once.
    static NavigationDistanceTable Measure(const Platform::NavMesh& mesh, std::span<const Platform::Vector3> points);
    // The table written by Write for this mesh; none for other bytes or another mesh.
    static std::optional<NavigationDistanceTable> Read(std::span<const uint8_t> bytes, const Platform::NavMesh& mesh);

    static uint64_t MeshHash(const Platform::NavMesh& mesh);

    std::string Write() const;

    // The distance from a to b as measured, by the exact coordinates of both.
    std::optional<float> Find(Platform::Vector3 a, Platform::Vector3 b) const;

    const std::vector<Platform::Vector3>& points() const { return points_; }

private:
    NavigationDistanceTable(uint64_t meshHash, std::vector<Platform::Vector3> points, std::vector<float> distances);

    uint64_t meshHash_ = 0;
    std::vector<Platform::Vector3> points_;
    std::vector<float> distances_;  // row by row, from each point to every point; NaN for none
    std::map<std::array<uint32_t, 3>, uint32_t> indexByBits_;  // a point's coordinates, bit for bit
};

}  // namespace Model::Director
