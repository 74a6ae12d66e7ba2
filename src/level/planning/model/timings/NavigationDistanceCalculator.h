#pragma once
// The walking distance along the hotel's navigation mesh. Each pair of points is
// measured once and kept, for both directions, as long as the calculator lives; a
// pair the hotel's table of distances holds is taken from it instead of measured.

#include <map>
#include <memory>
#include <tuple>
#include <utility>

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
    // Exact coordinates, compared in order.
    struct PointLess {
        bool operator()(const Platform::Vector3& l, const Platform::Vector3& r) const {
            return std::tie(l.x, l.y, l.z) < std::tie(r.x, r.y, r.z);
        }
    };
    struct PairLess {
        bool operator()(const std::pair<Platform::Vector3, Platform::Vector3>& l,
                        const std::pair<Platform::Vector3, Platform::Vector3>& r) const {
            PointLess less;
            if (less(l.first, r.first)) return true;
            if (less(r.first, l.first)) return false;
            return less(l.second, r.second);
        }
    };

    std::shared_ptr<const Platform::NavMesh> navMesh;
    std::shared_ptr<const NavigationDistanceTable> table;
    mutable std::map<std::pair<Platform::Vector3, Platform::Vector3>, float, PairLess> cache;
};

}  // namespace Model::Director
