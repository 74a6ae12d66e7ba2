/*
 * Finds the active camera and converts between world units and screen pixels. Both conversions
 * start from the lower left corner of ViewRect and scale by UnitsPerPixel, so they undo each
 * other. Nothing is cached: a moved camera or resized screen counts at the next call.
 */
#include "platform/camera/Camera.h"

#include <vector>

#include "platform/camera/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// The cameras that run (enabled on active objects), so a lone one is found without
// searching the scenes.
std::vector<Camera*>& Running() {
    static std::vector<Camera*> running;
    return running;
}

}  // namespace

void Camera::OnEnable() { Running().push_back(this); }
void Camera::OnDisable() { std::erase(Running(), this); }

Camera* Camera::main() {
    auto& running = Running();
    if (running.empty()) return nullptr;
    // With several cameras the scene search decides, since this list is in order of enabling.
    if (running.size() == 1 && running.front()->isActiveAndEnabled()) return running.front();
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

Vector2 Camera::position() const { return transform().position().xy(); }

Rect Camera::ViewRect() const {
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    Vector2 c = position();
    return {c.x - halfWidth, c.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

float Camera::UnitsPerPixel() const { return 2 * orthographicSize / float(Screen::height()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect view = ViewRect();
    // The size must not be 0 here. At size 5 on 1280 x 720 a unit is 72 pixels, so the camera's
    // own position maps to (640, 360).
    float perUnit = 1 / UnitsPerPixel();
    return {(world.x - view.x) * perUnit, (world.y - view.y) * perUnit, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect view = ViewRect();
    float perPixel = UnitsPerPixel();
    return {view.x + screen.x * perPixel, view.y + screen.y * perPixel, transform().position().z + screen.z};
}

}  // namespace Platform
