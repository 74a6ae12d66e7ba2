/*
 * Answers a distance from the first source that has it: the cache, then the optional table, then a
 * measurement on the mesh. Whatever the source, the answer goes into the cache, so a pair reaches
 * the table or the mesh once.
 */
#include "level/planning/model/timings/NavigationDistanceCalculator.h"

#include <bit>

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
    // The parameter of the same name is already moved from, hence this->. The table may be null;
    // pairs are then measured.
    Requirements::RequireNotNull(this->navMesh, "navMesh is null");
}

// Multiplying after each word makes the order of the words count, so a to b and b to a normally
// hash apart. The last shift folds high bits into the low ones.
std::size_t NavigationDistanceCalculator::PairHash::operator()(const PairKey& key) const {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint32_t word : key) hash = (hash ^ word) * 0x100000001b3ull;
    return std::size_t(hash ^ (hash >> 29));
}

NavigationDistanceCalculator::PairKey NavigationDistanceCalculator::KeyOf(Platform::Vector3 a, Platform::Vector3 b) {
    // Adding +0 turns -0 into +0 and leaves every other value as it is.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); };
    return {bits(a.x), bits(a.y), bits(a.z), bits(b.x), bits(b.y), bits(b.z)};
}

float NavigationDistanceCalculator::Calc(Platform::Vector3 a, Platform::Vector3 b) const {
    const PairKey key = KeyOf(a, b);
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    const std::optional<float> measured = table ? table->Find(a, b) : std::nullopt;
    const float distance = measured ? *measured : Measure(*navMesh, a, b);
    cache.emplace(key, distance);
    // The direction asked first sets the value for both, even if the table holds another one for b
    // to a. When a equals b the key is already there and this does nothing.
    cache.emplace(KeyOf(b, a), distance);
    return distance;
}

float NavigationDistanceCalculator::Measure(const Platform::NavMesh& mesh, Platform::Vector3 a, Platform::Vector3 b) {
    const auto sampledA = mesh.SamplePosition(a, NavigationPathUtils::samplePositionMaxDistance);
    Requirements::Require(sampledA.has_value(), [&] { return "Unable to sample position " + Platform::ToString(a); });
    const auto sampledB = mesh.SamplePosition(b, NavigationPathUtils::samplePositionMaxDistance);
    Requirements::Require(sampledB.has_value(), [&] { return "Unable to sample position " + Platform::ToString(b); });

    // The path joins the two sampled points, not a and b themselves, while the error texts name
    // the points as asked.
    const Platform::NavPathResult result = mesh.CalculatePath(*sampledA, *sampledB);
    Requirements::Require(result.Found(), [&] {
        return "Unable to find path from " + Platform::ToString(a) + " to " + Platform::ToString(b);
    });
    return NavigationPathUtils::CalcDistance(mesh, result.path);
}

}  // namespace Model::Director
