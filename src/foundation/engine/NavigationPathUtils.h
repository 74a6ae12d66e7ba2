#pragma once
// Turns a navigation path's corners into dense points on the mesh, about
// sampleDistance apart, and measures paths over them. Lengths count x and y only;
// z is carried along.

#include <memory>
#include <span>
#include <vector>

#include "foundation/core/log/Log.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavMesh.h"

namespace Core::Utils::Engine {

class NavigationPathUtils {
public:
    static constexpr float sampleDistance = 0.1f;
    // Search radius when a point is snapped to the mesh.
    static constexpr float samplePositionMaxDistance = 1.0f;
    static const std::shared_ptr<Log> log;

    // Appends the corners with the resampled points between them. A segment along
    // which three steps in a row get no closer to its end is left with a warning.
    // Throws InvalidOperationError when a step finds no mesh point within
    // samplePositionMaxDistance (the points appended so far stay), and
    // ArgumentOutOfRangeError for no corners.
    static void ReSamplePath(const Platform::NavMesh& mesh, std::span<const Platform::Vector3> corners,
                             std::vector<Platform::Vector3>& resultAddTo);
    static void ReSamplePath(const Platform::NavMesh& mesh, const Platform::NavMeshPath& path,
                             std::vector<Platform::Vector3>& resultAddTo);
    static std::vector<Platform::Vector3> ReSamplePath(const Platform::NavMesh& mesh,
                                                       const Platform::NavMeshPath& path);

    // The x-y length over the resampled points; 0 for fewer than two corners.
    static float CalcDistance(const Platform::NavMesh& mesh, const Platform::NavMeshPath& path);
};

}  // namespace Core::Utils::Engine
