/*
 * Walks every segment between neighbouring corners in short steps, keeps each step on the mesh and
 * collects the points. The span overload does the work, the other two hand on to it, and
 * CalcDistance adds up the gaps between its points. Segments walked to their end are given to the
 * mesh to keep, and a later walk between the same two corners copies those points instead of
 * stepping again.
 */
#include "foundation/engine/NavigationPathUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "foundation/core/log/Errors.h"
#include "platform/math/VectorText.h"

namespace Core::Utils::Engine {

using Platform::Vector3;

const std::shared_ptr<Log> NavigationPathUtils::log = Log::create<NavigationPathUtils>();

namespace {

float FloorDistance(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

std::string JoinCorners(std::span<const Vector3> corners) {
    std::string text;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) text += ", ";
        text += Platform::ToString(corners[i]);
    }
    return text;
}

}  // namespace

// Each segment contributes its start corner and the steps after it, but not its end, which arrives
// as the start of the next segment. The last corner is therefore appended once after the loop, and
// no corner is doubled at a join.
void NavigationPathUtils::ReSamplePath(const Platform::NavMesh& mesh, std::span<const Vector3> corners,
                                       std::vector<Vector3>& resultAddTo) {
    // Room for about one point a sample distance along the way, taken at once.
    size_t expected = resultAddTo.size() + corners.size();
    // A segment 0.55 long counts 5 steps and one more for its start. The limit keeps huge,
    // infinite or NaN lengths away from the cast to size_t, which is undefined for values that do
    // not fit.
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        if (const float steps = FloorDistance(corners[i], corners[i + 1]) / sampleDistance; steps < 1e6f)
            expected += size_t(steps) + 1;
    // Growing to at least twice the capacity keeps repeated appends to the same vector cheap: with
    // capacity 100 and 110 expected it reserves 200, where an exact reserve could reallocate on
    // every call.
    if (expected > resultAddTo.capacity()) resultAddTo.reserve(std::max(expected, 2 * resultAddTo.capacity()));
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        // A segment walked before gives the points it gave then: the mesh does not change.
        if (const std::vector<Vector3>* kept = mesh.KeptSegmentPoints(corners[i], corners[i + 1])) {
            resultAddTo.insert(resultAddTo.end(), kept->begin(), kept->end());
            continue;
        }
        // The vector may already hold the caller's points and earlier segments, so this marks
        // where the current segment begins.
        const size_t first = resultAddTo.size();
        resultAddTo.push_back(corners[i]);
        Vector3 point = corners[i];
        const Vector3 target = corners[i + 1];
        float distance = FloorDistance(point, target);
        int retries = 0;
        bool whole = true;  // a segment left with a warning is not kept, so it warns each time
        // Steps well inside the polygon the walk is in sample as themselves: only a
        // step past that stretch asks the mesh.
        Platform::NavMesh::InsideRun run = mesh.WellInsideRun(point, target);
        // Ends once the target is within one sample distance. Inside the loop the distance is thus
        // above zero, and the division by it below is sound.
        while (distance > sampleDistance) {
            if (retries == 3) {
                log->warn(fmt::format("Cannot resample point from {0} to {1} in distance less than {2}",
                                      Platform::ToString(point), Platform::ToString(target), sampleDistance));
                whole = false;
                break;
            }
            // Each step that came no closer lengthens the next one, 0.1, then 0.2, then 0.3, to
            // get past a place where snapping pulls the point back. A step that does come closer
            // returns to 0.1.
            float step = sampleDistance * float(retries + 1);
            Vector3 candidate = point + (target - point) * step / distance;
            if (run.Covers(candidate)) {
                point = candidate;
            } else {
                auto snapped = mesh.SamplePosition(candidate, samplePositionMaxDistance);
                if (!snapped)
                    throw InvalidOperationError(
                        fmt::format("Unable to sample position:{0}, v0:{1}, path:{2}, pathIdx:{3}, dist:{4}",
                                    Platform::ToString(candidate), Platform::ToString(point), JoinCorners(corners), i,
                                    distance));
                point = *snapped;
                // Snapping can move the point off the straight line, so the stretch that needs no
                // mesh query is worked out again from where the point now is.
                run = mesh.WellInsideRun(point, target);
            }
            resultAddTo.push_back(point);
            float next = FloorDistance(point, target);
            // Progress is judged against the previous point, not the closest one so far. Points
            // that came no closer have still been appended.
            retries = next < distance ? 0 : retries + 1;
            distance = next;
        }
        if (whole)
            mesh.KeepSegmentPoints(corners[i], corners[i + 1],
                                   std::vector<Vector3>(resultAddTo.begin() + std::ptrdiff_t(first), resultAddTo.end()));
    }
    // With no corners the loops above do not run, as i + 1 < 0 is false, where size() - 1 would
    // have wrapped round. The check must precede back(), which is undefined on an empty span.
    if (corners.empty()) throw ArgumentOutOfRangeError("Index was out of range: the path has no corners");
    resultAddTo.push_back(corners.back());
}

void NavigationPathUtils::ReSamplePath(const Platform::NavMesh& mesh, const Platform::NavMeshPath& path,
                                       std::vector<Vector3>& resultAddTo) {
    ReSamplePath(mesh, std::span<const Vector3>(path.corners), resultAddTo);
}

std::vector<Vector3> NavigationPathUtils::ReSamplePath(const Platform::NavMesh& mesh,
                                                       const Platform::NavMeshPath& path) {
    std::vector<Vector3> points;
    ReSamplePath(mesh, path, points);
    return points;
}

float NavigationPathUtils::CalcDistance(const Platform::NavMesh& mesh, const Platform::NavMeshPath& path) {
    // Returns before the resampling, which would throw for a path without corners.
    if (path.corners.size() < 2) return 0;
    std::vector<Vector3> points = ReSamplePath(mesh, path);
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += FloorDistance(points[i - 1], points[i]);
    return length;
}

}  // namespace Core::Utils::Engine
