/*
 * Turns waypoints into a list of corners with an arrival time for each, then moves the object by
 * looking up the elapsed time in that list. Move builds both lists, Update feeds frame time to
 * Advance while the level is not paused, and Advance calls Stop at the last corner. The two lists
 * have equal length and hold at least two entries while moving_ is set, which Advance relies on.
 */
#include "scene/characters/MoveAgent2D.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/engine/NavigationPathUtils.h"
#include "platform/math/VectorText.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/Quaternion.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace World::Core {

using ::Core::Utils::Requirements;
using ::Core::Utils::Engine::NavigationPathUtils;
using Platform::Vector3;

namespace {

// Depth is left out: from (0, 0, 0) to (3, 4, 10) counts as 5.
float FloorDistance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

const Platform::Quaternion leftRotation = Platform::Quaternion::AngleAxis(180.0f, {0, 1, 0});

}  // namespace

void MoveAgent2D::Init(std::function<bool()> paused, float speed) {
    isPaused = std::move(paused);
    speed_ = speed;
}

const Platform::NavMesh& MoveAgent2D::Mesh() const {
    if (navMesh) return *navMesh;
    const auto* scene = Platform::SceneManager::FindObjectOfType<Platform::SceneNavMesh>();
    if (!scene) throw ::Core::Utils::InvalidOperationError("The scene has no navigation mesh");
    return scene->mesh();
}

// The route and its times are built in locals and taken only when the whole route
// was found, so a failure part-way never leaves a route with another route's times.
bool MoveAgent2D::Move(std::span<const Vector3> points) {
    std::vector<Vector3> route;
    std::vector<float> arrival;
    try {
        const Platform::NavMesh& mesh = Mesh();
        const float radius = NavigationPathUtils::samplePositionMaxDistance;
        const Vector3 start = transform().position();
        auto from = mesh.SamplePosition(start, radius);
        Requirements::TrueOrFail(from.has_value(),
                                 [&] { return fmt::format("Unable to sample position {0}", Platform::ToString(start)); });
        Vector3 previous = *from;
        Vector3 previousAsked = start;
        for (const Vector3& point : points) {
            auto to = mesh.SamplePosition(point, radius);
            Requirements::TrueOrFail(
                to.has_value(), [&] { return fmt::format("Unable to sample position {0}", Platform::ToString(point)); });
            const Platform::NavPathResult path = mesh.CalculatePath(previous, *to);
            Requirements::TrueOrFail(path.Found(), [&] {
                return fmt::format("Unable to find path from {0} to {1}", Platform::ToString(previousAsked),
                                   Platform::ToString(point));
            });
            NavigationPathUtils::ReSamplePath(mesh, path.path, route);
            previous = *to;
            previousAsked = point;
        }
    } catch (...) {
        // A failed route also ends the walk in progress. The caller learns of it from the
        // exception, as onStop is not raised.
        StopSilently();
        throw;
    }
    // No points at all also end here. onStop is raised before Move returns, so subscribers must be
    // ready for it during the call.
    if (route.size() < 2) {
        Stop();
        return false;
    }
    arrival.resize(route.size());
    arrival[0] = 0;
    // At speed 2, corners (0, 0), (3, 4), (3, 8) are 5 and 4 apart and get the times 0, 2.5 and
    // 4.5. The speed is used up here, so a later SetSpeed leaves this walk as it is.
    for (size_t k = 0; k + 1 < route.size(); ++k) arrival[k + 1] = arrival[k] + FloorDistance(route[k], route[k + 1]) / speed_;
    corners_ = std::move(route);
    times_ = std::move(arrival);
    time_ = 0;
    moving_ = true;
    ResumeUpdates();
    return true;
}

void MoveAgent2D::StopSilently() {
    corners_.clear();
    times_.clear();
    time_ = 0;
    moving_ = false;
}

void MoveAgent2D::Stop() {
    // The state is cleared before onStop, so a subscriber may start a new walk without having it
    // wiped.
    StopSilently();
    onStop.Invoke();
}

void MoveAgent2D::SetDir(Direction2D value) {
    if (rotateObj) rotateObj->SetLocalRotation(value == Direction2D::right ? Platform::Quaternion::identity() : leftRotation);
    dir_ = value;
}

void MoveAgent2D::Update() {
    if (!moving_) {
        HoldUpdates();  // until the next walk
        return;
    }
    if (isPaused && isPaused()) return;
    Advance(Platform::Time::deltaTime());
}

void MoveAgent2D::Advance(float deltaTime) {
    if (!moving_) return;
    time_ += deltaTime;
    const size_t last = corners_.size() - 1;
    if (time_ >= times_[last]) {
        transform().SetPosition(corners_[last]);
        // Facing is set before Stop so that a direction chosen by an onStop subscriber stands.
        // Equal x counts as right.
        SetDir(corners_[last].x >= corners_[last - 1].x ? Direction2D::right : Direction2D::left);
        Stop();
        return;
    }
    // An entry equal to the time, else the first one greater.
    size_t i = static_cast<size_t>(std::lower_bound(times_.begin(), times_.end(), time_) - times_.begin());
    // With times 0, 2.5, 4.5 and time 3.5, i is 2 and the fraction 0.5, halfway along the second
    // segment. Time 0 finds entry 0 and is raised to 1, so that i - 1 exists.
    i = std::clamp<size_t>(i, 1, last);
    const float span = times_[i] - times_[i - 1];
    const float fraction = span == 0 ? 0.0f : std::clamp((time_ - times_[i - 1]) / span, 0.0f, 1.0f);
    const Vector3 a = corners_[i - 1];
    const Vector3 b = corners_[i];
    transform().SetPosition(a + (b - a) * fraction);
    SetDir(b.x >= a.x ? Direction2D::right : Direction2D::left);
}

}  // namespace World::Core
