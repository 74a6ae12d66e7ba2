#pragma once
// The walking distance along the hotel's navigation mesh. Each pair of points is
// measured once and kept, for both directions, as long as the calculator lives; a
// pair the hotel's table of distances holds is taken from it instead of measured.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "level/planning/model/timings/DistanceCalculator.h"
#include "level/planning/model/timings/NavigationDistanceTable.h"

namespace Platform {
class NavMesh;
}

namespace Model::Director {

class NavigationDistanceCalculator final : public DistanceCalculator {
public:
    explicit NavigationDistanceCalculator(std::shared_ptr<const Platform::NavMesh> navMesh,
                                          std::shared_ptr<const NavigationDistanceTable> table = nullptr);

    // Fails with "Unable to sample position {0}" for a point off the mesh and with
    // "Unable to find path from {0} to {1}" when no path joins the two points;
    // nothing is kept then.
    float Calc(Platform::Vector3 a, Platform::Vector3 b) const override;

    // The distance from a to b walked on the mesh, kept nowhere; fails as Calc does.
    static float Measure(const Platform::NavMesh& mesh, Platform::Vector3 a, Platform::Vector3 b);

    std::size_t cacheSize() const { return cache.size(); }

private:
    // The bits of both points' coordinates, a zero of either sign as +0: equal keys
    // for equal coordinates.
    using PairKey = std::array<std::uint32_t, 6>;
    struct PairHash {
        std::size_t operator()(const PairKey& key) const;
    };
    static PairKey KeyOf(Platform::Vector3 a, Platform::Vector3 b);

    std::shared_ptr<const Platform::NavMesh> navMesh;
    std::shared_ptr<const NavigationDistanceTable> table;
    mutable std::unordered_map<PairKey, float, PairHash> cache;
};

}  // namespace Model::Director
