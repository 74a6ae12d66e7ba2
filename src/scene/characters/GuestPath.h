#pragma once
// One walk of a guest: its waypoints and mood, and what the view does on arrival
// (in this order: the wait pose, the facing, the pose, the callback).

#include <functional>
#include <optional>
#include <vector>

#include "level/planning/model/guests/GuestTimer.h"
#include "platform/math/Vector.h"
#include "scene/characters/GuestMoveMood.h"
#include "scene/characters/GuestPose.h"
#include "scene/core/Direction2D.h"

namespace World::Hotel::Characters {

struct GuestPath {
    std::vector<Platform::Vector3> path;
    std::optional<GuestMoveMood> mood;
    std::optional<Model::Director::GuestTimerState> waitStateAfterMove;
    std::optional<World::Core::Direction2D> dirAfterMove;
    std::optional<GuestPose> poseAfterMove;
    std::function<void()> callbackAfterMove;

    GuestPath() = default;
    GuestPath(std::vector<Platform::Vector3> points, std::optional<GuestMoveMood> mood)
        : path(std::move(points)), mood(mood) {}
    GuestPath(Platform::Vector3 point, std::optional<GuestMoveMood> mood) : path{point}, mood(mood) {}
};

}  // namespace World::Hotel::Characters
