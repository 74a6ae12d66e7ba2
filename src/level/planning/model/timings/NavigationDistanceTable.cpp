/*
 * Builds, stores and looks up a square matrix of distances between distinct points. Measure fills
 * it from the mesh, Write turns it into bytes, and Read rebuilds it from them after checking the
 * mark, the mesh hash and the size. Find maps both points to indexes by their exact bits and reads
 * one cell. NaN stands for a missing distance throughout, in memory and in the bytes.
 */
#include "level/planning/model/timings/NavigationDistanceTable.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "platform/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/ContentHash.h"

namespace Model::Director {

namespace DistanceTableFile {

constexpr char magic[4] = {'H', 'N', 'D', '1'};

// Comparing bits gives the map a strict order even for NaN coordinates. It also keeps -0 and +0
// apart, so a point must be asked with the very bits it was stored with.
std::array<uint32_t, 3> BitsOf(Platform::Vector3 p) {
    std::array<uint32_t, 3> bits{};
    std::memcpy(&bits[0], &p.x, 4);
    std::memcpy(&bits[1], &p.y, 4);
    std::memcpy(&bits[2], &p.z, 4);
    return bits;
}

// Copies the value's memory as it lies, so T must be trivially copyable and the bytes follow the
// machine's byte order.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Moves the span past the value it read; when too few bytes are left, both the span and the value
// stay as they were.
template <typename T>
bool Take(std::span<const uint8_t>& in, T& value) {
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&value, in.data(), sizeof(T));
    in = in.subspan(sizeof(T));
    return true;
}

}  // namespace DistanceTableFile

NavigationDistanceTable::NavigationDistanceTable(uint64_t meshHash, std::vector<Platform::Vector3> points,
                                                 std::vector<float> distances)
    : meshHash_(meshHash), points_(std::move(points)), distances_(std::move(distances)) {
    // For a repeated point emplace keeps the first index.
    for (uint32_t i = 0; i < points_.size(); ++i) indexByBits_.emplace(DistanceTableFile::BitsOf(points_[i]), i);
}

// Measure stores this hash and Read compares it, so a change in how it is computed turns away
// tables already written.
uint64_t NavigationDistanceTable::MeshHash(const Platform::NavMesh& mesh) {
    const std::vector<uint8_t>& tiles = mesh.TileData();
    return Platform::ContentHash({reinterpret_cast<const char*>(tiles.data()), tiles.size()});
}

NavigationDistanceTable NavigationDistanceTable::Measure(const Platform::NavMesh& mesh,
                                                         std::span<const Platform::Vector3> points) {
    std::vector<Platform::Vector3> unique;
    std::map<std::array<uint32_t, 3>, uint32_t> seen;
    for (Platform::Vector3 p : points) {
        // The index passed is the size before push_back, which is the place the point then takes.
        // Points A, B, A give A at 0 and B at 1.
        if (seen.emplace(DistanceTableFile::BitsOf(p), uint32_t(unique.size())).second) unique.push_back(p);
    }
    std::vector<float> distances(unique.size() * unique.size(), std::numeric_limits<float>::quiet_NaN());
    for (std::size_t from = 0; from < unique.size(); ++from) {
        for (std::size_t to = 0; to < unique.size(); ++to) {
            // A pair that fails or warns is measured again when asked, so it does so as before.
            const Platform::LogCapture warnings;
            try {
                const float distance = NavigationDistanceCalculator::Measure(mesh, unique[from], unique[to]);
                // The capture is new for each pair, so a warning costs that pair its cell and no
                // other; the cell then stays NaN.
                if (warnings.Entries().empty()) distances[from * unique.size() + to] = distance;
            } catch (const std::exception&) {
            }
        }
    }
    return NavigationDistanceTable(MeshHash(mesh), std::move(unique), std::move(distances));
}

std::optional<NavigationDistanceTable> NavigationDistanceTable::Read(std::span<const uint8_t> bytes,
                                                                     const Platform::NavMesh& mesh) {
    char magic[4];
    uint64_t hash = 0;
    uint32_t count = 0;
    if (!DistanceTableFile::Take(bytes, magic) || std::memcmp(magic, DistanceTableFile::magic, 4) != 0) return std::nullopt;
    if (!DistanceTableFile::Take(bytes, hash) || hash != MeshHash(mesh)) return std::nullopt;
    if (!DistanceTableFile::Take(bytes, count)) return std::nullopt;
    const uint64_t n = count;
    // Two points need 2 * 3 * 4 + 2 * 2 * 4 = 40 bytes after the header. This exact match is why
    // the reads below ignore Take's result.
    if (bytes.size() != n * 3 * sizeof(float) + n * n * sizeof(float)) return std::nullopt;
    std::vector<Platform::Vector3> points(count);
    for (Platform::Vector3& p : points) {
        DistanceTableFile::Take(bytes, p.x);
        DistanceTableFile::Take(bytes, p.y);
        DistanceTableFile::Take(bytes, p.z);
    }
    std::vector<float> distances(n * n);
    std::memcpy(distances.data(), bytes.data(), distances.size() * sizeof(float));
    return NavigationDistanceTable(hash, std::move(points), std::move(distances));
}

// The order is mark, hash, count, points, distances, and Read must take them in the same one. Two
// points make 16 + 24 + 16 = 56 bytes.
std::string NavigationDistanceTable::Write() const {
    std::string out(DistanceTableFile::magic, 4);
    DistanceTableFile::Put(out, meshHash_);
    DistanceTableFile::Put(out, uint32_t(points_.size()));
    for (Platform::Vector3 p : points_) {
        DistanceTableFile::Put(out, p.x);
        DistanceTableFile::Put(out, p.y);
        DistanceTableFile::Put(out, p.z);
    }
    out.append(reinterpret_cast<const char*>(distances_.data()), distances_.size() * sizeof(float));
    return out;
}

std::optional<float> NavigationDistanceTable::Find(Platform::Vector3 a, Platform::Vector3 b) const {
    const auto from = indexByBits_.find(DistanceTableFile::BitsOf(a));
    if (from == indexByBits_.end()) return std::nullopt;
    const auto to = indexByBits_.find(DistanceTableFile::BitsOf(b));
    if (to == indexByBits_.end()) return std::nullopt;
    // A row belongs to the starting point: with 5 points, from 1 to 2 is cell 1 * 5 + 2 = 7.
    const float distance = distances_[std::size_t(from->second) * points_.size() + to->second];
    if (std::isnan(distance)) return std::nullopt;
    return distance;
}

}  // namespace Model::Director
