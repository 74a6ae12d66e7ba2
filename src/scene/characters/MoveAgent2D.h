#pragma once
// Walks a character's scene object through the hotel: a route over the navigation
// mesh through the given waypoints, walked at a constant speed on frame time (the
// speed counts x and y; z, the depth, is carried along), facing left or right per
// segment, with onStop when the walk ends or the agent is stopped.

#include <functional>
#include <span>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"

namespace Platform {
class NavMesh;
}

namespace World::Core {

class MoveAgent2D : public Platform::Component {
public:
    // The child that carries the character's picture; it is turned for facing.
    Platform::Ref<Platform::Transform> rotateObj;
    // Raised whenever a walk ends or the agent is stopped, also when it was idle.
    Platform::Signal<> onStop;

    // While it answers true the walk stands still (the level pause).
    void Init(std::function<bool()> isPaused, float speed);
    // Takes effect with the next Move.
    void SetSpeed(float value) { speed_ = value; }
    float speed() const { return speed_; }
    // The mesh the routes are built on; the loaded scene's when none is set.
    void SetNavMesh(const Platform::NavMesh* mesh) { navMesh = mesh; }
    // The mesh set with SetNavMesh, or null.
    const Platform::NavMesh* navMeshSet() const { return navMesh; }

    // A route from the current position through every point; true when it has two
    // or more points and the walk started. A Move while walking replaces the walk
    // without onStop; a route of fewer points stops the agent (onStop). A waypoint
    // off the mesh or out of reach throws, and the agent is then stopped.
    bool Move(std::span<const Platform::Vector3> points);
    void Stop();

    Direction2D dir() const { return dir_; }
    void SetDir(Direction2D value);

    bool moving() const { return moving_; }
    float time() const { return time_; }
    const std::vector<Platform::Vector3>& corners() const { return corners_; }
    const std::vector<float>& times() const { return times_; }

    // One frame of walking by the seconds (scaled frame time).
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    std::function<bool()> isPaused;
    const Platform::NavMesh* navMesh = nullptr;
    float speed_ = 1.0f;
    std::vector<Platform::Vector3> corners_;
    std::vector<float> times_;
    float time_ = 0;
    bool moving_ = false;
    Direction2D dir_ = Direction2D::right;

    const Platform::NavMesh& Mesh() const;
    void StopSilently();
};

}  // namespace World::Core
