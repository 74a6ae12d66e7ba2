#include "hotel/SceneSketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "scene/OrderPlaceObj.h"
#include "scene/ReceptionDeskObj.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/rooms/RoomObj.h"
#include "scene/rooms/SleepCapsuleObj.h"

namespace HotelApp {
namespace {

using Platform::GameObject;
using Platform::SpriteRenderer;
using Platform::Vector2;
using Platform::Vector3;

// Sorting layers of the sketch: the floor, the walls, then everything standing.
constexpr int floorLayer = -20, wallLayer = -10, standingLayer = 0;
constexpr float wallHeight = 2.0f;
// The hotel's own floors, walls and decoration, when its scene has them.
constexpr const char* backdropName = "Backdrop";

bool HasBackdrop(const std::vector<GameObject*>& roots) {
    for (const GameObject* root : roots)
        for (const Platform::Transform* child : root->transform().children())
            if (child->gameObject().name() == backdropName) return true;
    return false;
}

SpriteRenderer* AddSprite(GameObject& parent, std::string name, const char* sprite, Vector3 at, Vector3 scale,
                          int layer) {
    GameObject* object = GameObject::Create(std::move(name), &parent.transform());
    object->transform().SetPosition(at);
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingLayer = layer;
    return renderer;
}

const char* SpriteOf(const GameObject& object) {
    if (object.GetComponent<World::Hotel::Rooms::RoomObj>()) return "room_door";
    if (object.GetComponent<World::Hotel::Rooms::SleepCapsuleObj>()) return "room_door";
    if (object.GetComponent<World::Hotel::ReceptionDeskObj>()) return "reception_desk";
    if (object.GetComponent<World::Hotel::Entities::CommonEntityObj>()) return "station_counter";
    if (object.GetComponent<World::Hotel::OrderPlaceObj>()) return "station_counter";
    return nullptr;
}

// Objects that show something get their picture; leaves (named points) a marker.
// Places and stations with drawn views of their own are left out, with their points.
void SketchObjects(GameObject& sketch, const Platform::Transform& node, const std::string& path, bool isRoot) {
    const GameObject& object = node.gameObject();
    if (!isRoot && object.name() == backdropName) return;  // draws itself
    if (!isRoot && SpriteOf(object) && object.GetComponentInChildren<SpriteRenderer>(true)) return;
    const Vector3 at = node.position();
    // Depth from y: further up the floor is further back.
    const Vector3 standing{at.x, at.y, at.y};
    if (const char* sprite = SpriteOf(object)) {
        AddSprite(sketch, path, sprite, standing, {1, 1, 1}, standingLayer);
    } else if (!isRoot && node.childCount() == 0) {
        AddSprite(sketch, path, "point_marker", standing, {1, 1, 1}, standingLayer)->sortingOrder = 1;
    }
    for (const Platform::Transform* child : node.children())
        SketchObjects(sketch, *child, path + "/" + child->gameObject().name(), false);
}

}  // namespace

GameObject* SketchHotelScene(const Platform::SceneFile& scene, const std::vector<GameObject*>& roots) {
    GameObject* sketch = GameObject::Create("Sketch");
    Vector2 lo{0, 0}, hi{16, 9};
    const bool backdrop = HasBackdrop(roots);
    if (scene.walkableArea && !scene.walkableArea->polygons.empty()) {
        lo = {1e9f, 1e9f};
        hi = {-1e9f, -1e9f};
        int index = 0;
        for (const auto& polygon : scene.walkableArea->polygons) {
            Vector2 pLo{1e9f, 1e9f}, pHi{-1e9f, -1e9f};
            for (Vector2 p : polygon) {
                pLo = {std::min(pLo.x, p.x), std::min(pLo.y, p.y)};
                pHi = {std::max(pHi.x, p.x), std::max(pHi.y, p.y)};
            }
            lo = {std::min(lo.x, pLo.x), std::min(lo.y, pLo.y)};
            hi = {std::max(hi.x, pHi.x), std::max(hi.y, pHi.y)};
            if (backdrop) continue;
            // Tiles of the one-unit floor sprite (placed by its lower-left corner); the last
            // column and row are cut to the polygon's box by their scale.
            GameObject* floor = GameObject::Create("Floor" + std::to_string(++index), &sketch->transform());
            for (float y = pLo.y; y < pHi.y - 0.01f; y += 1)
                for (float x = pLo.x; x < pHi.x - 0.01f; x += 1)
                    AddSprite(*floor, "Tile", "floor_01", {x, y, 100},
                              {std::min(1.0f, pHi.x - x), std::min(1.0f, pHi.y - y), 1}, floorLayer);
        }
        // The back wall, in one-unit panels along the top of the floor.
        int panels = backdrop ? 0 : int(std::ceil(hi.x - lo.x));
        for (int k = 0; k < panels; ++k)
            AddSprite(*sketch, "Wall" + std::to_string(k + 1), "wall_01", {lo.x + float(k), hi.y, 100}, {1, 1, 1},
                      wallLayer);
    }
    for (GameObject* root : roots) SketchObjects(*sketch, root->transform(), root->name(), true);

    // A scene with its own camera (the hotel camera) is seen through it; otherwise a
    // camera that shows the floor and its wall with a little margin.
    if (Platform::Camera::main()) return sketch;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    const float margin = 0.6f;
    const float width = hi.x - lo.x + 2 * margin, height = hi.y + wallHeight - lo.y + 2 * margin;
    const float aspect = float(Platform::Screen::width()) / float(Platform::Screen::height());
    camera->orthographicSize = std::max(height / 2, width / 2 / aspect);
    cameraObject->transform().SetPosition(
        {(lo.x + hi.x) / 2, (lo.y + hi.y + wallHeight) / 2, -10});
    return sketch;
}

}  // namespace HotelApp
