#include "level/planning/model/timings/NavigationDistanceCalculator.h"

#include "foundation/core/log/Requirements.h"
#include "foundation/engine/NavigationPathUtils.h"
#include "platform/math/VectorText.h"
#include "platform/navigation/NavMesh.h"

namespace Model::Director {

using Core::Utils::Requirements;
using Core::Utils::Engine::NavigationPathUtils;

NavigationDistanceCalculator::NavigationDistanceCalculator(std::shared_ptr<const Platform::NavMesh> navMesh,
                                                           std::shared_ptr<const NavigationDistanceTable> table)
    : navMesh(std::move(navMesh)), table(std::move(table)) {
    Requirements::RequireNotNull(this->navMesh, "navMesh is null");
}

float NavigationDistanceCalculator::Calc(Platform::Vector3 a, Platform::Vector3 b) const {
    if (auto found = cache.find({a, b}); found != cache.end()) return found->second;

    const std::optional<float> measured = table ? table->Find(a, b) : std::nullopt;
    const float distance = measured ? *measured : Measure(*navMesh, a, b);
    cache.emplace(std::make_pair(a, b), distance);
    cache.emplace(std::make_pair(b, a), distance);
    return distance;
}

float NavigationDistanceCalculator::Measure(const Platform::NavMesh& mesh, Platform::Vector3 a, Platform::Vector3 b) {
    const auto sampledA = mesh.SamplePosition(a, NavigationPathUtils::samplePositionMaxDistance);
    Requirements::Require(sampledA.has_value(), [&] { return "Unable to sample position " + Platform::ToString(a); });
    const auto sampledB = mesh.SamplePosition(b, NavigationPathUtils::samplePositionMaxDistance);
    Requirements::Require(sampledB.has_value(), [&] { return "Unable to sample position " + Platform::ToString(b); });

    const Platform::NavPathResult result = mesh.CalculatePath(*sampledA, *sampledB);
    Requirements::Require(result.Found(), [&] {
        return "Unable to find path from " + Platform::ToString(a) + " to " + Platform::ToString(b);
    });
    return NavigationPathUtils::CalcDistance(mesh, result.path);
}

}  // namespace Model::Director
