#pragma once
// Walking distances between named points of a hotel scene file, over the
// navigation mesh of its walkable area: what a level measures, without building
// the scene.

#include <memory>
#include <string_view>

#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/SceneFile.h"

namespace World::Hotel {

class HotelSceneDistances {
public:
    // Fails with an argument error for a scene without a walkable area.
    explicit HotelSceneDistances(Platform::SceneFile scene);

    const Platform::SceneFile& scene() const { return scene_; }
    const Platform::NavMesh& mesh() const { return *mesh_; }
    const Model::Director::NavigationDistanceCalculator& calculator() const { return calculator_; }

    // The world position of the object at the path: from a top-level object
    // ("Hotel/Points/ZevStand") or below the first one ("Points/ZevStand").
    // Fails with an argument error naming the file for no such object.
    Platform::Vector3 PointPosition(std::string_view path) const;

    // The walking distance between the two objects. Fails with an argument error
    // naming the file, the point and its position for a point off the walkable
    // area, and with the calculator's error when no path joins them.
    float Distance(std::string_view from, std::string_view to) const;

private:
    Platform::Vector3 PointOnMesh(std::string_view path) const;

    Platform::SceneFile scene_;
    std::shared_ptr<const Platform::NavMesh> mesh_;
    Model::Director::NavigationDistanceCalculator calculator_;
};

}  // namespace World::Hotel
