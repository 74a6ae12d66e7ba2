/*
 * Resolves named objects of a parsed scene file to world positions and measures the walk between
 * them over a navigation mesh built once from the file's walkable area. A distance request looks
 * up both points, checks that each lies on the mesh, and only then asks the calculator.
 */
#include "scene/HotelSceneDistances.h"

#include <string>

#include "foundation/core/log/Errors.h"
#include "platform/math/VectorText.h"

namespace World::Hotel {

namespace {

std::shared_ptr<const Platform::NavMesh> MeshOf(const Platform::SceneFile& scene) {
    if (!scene.walkableArea) throw ::Core::Utils::ArgumentError(scene.fileName + ": the scene has no walkable area");
    return std::make_shared<const Platform::NavMesh>(*scene.walkableArea);
}

}  // namespace

// Members are initialised in declaration order: the mesh reads scene_ and the calculator takes
// mesh_, so reordering the fields would break this.
HotelSceneDistances::HotelSceneDistances(Platform::SceneFile scene)
    : scene_(std::move(scene)), mesh_(MeshOf(scene_)), calculator_(mesh_) {}

Platform::Vector3 HotelSceneDistances::PointPosition(std::string_view path) const {
    if (auto position = scene_.WorldPosition(path)) return *position;
    if (!scene_.objects.empty()) {
        // With a first object named Hotel, "Points/ZevStand" is retried as
        // "Hotel/Points/ZevStand"; a path that resolves as given wins.
        const std::string underRoot = scene_.objects.front().name + "/" + std::string(path);
        if (auto position = scene_.WorldPosition(underRoot)) return *position;
    }
    throw ::Core::Utils::ArgumentError(scene_.fileName + ": no point \"" + std::string(path) + "\"");
}

Platform::Vector3 HotelSceneDistances::PointOnMesh(std::string_view path) const {
    const Platform::Vector3 position = PointPosition(path);
    if (!mesh_->Contains(position)) {
        throw ::Core::Utils::ArgumentError(scene_.fileName + ": \"" + std::string(path) + "\" at " +
                                           Platform::ToString(position) + " is off the walkable area");
    }
    return position;
}

float HotelSceneDistances::Distance(std::string_view from, std::string_view to) const {
    const Platform::Vector3 a = PointOnMesh(from);
    const Platform::Vector3 b = PointOnMesh(to);
    return calculator_.Calc(a, b);
}

}  // namespace World::Hotel
