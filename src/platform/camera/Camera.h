#pragma once
// An orthographic camera looking down the z axis at its object's position: it shows
// `orthographicSize` scene units above and below its centre and as much sideways as
// the screen's aspect gives. Screen points are in pixels, x to the right and y up from
// the bottom of the screen; their z is the distance from the camera along its view.

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.16f, 0.13f, 0.12f, 1};

    // The first enabled camera of an active object in the loaded scenes, or null.
    static Camera* main();

    // Width over height of the screen it draws on.
    float aspect() const;
    Vector2 position() const;
    // The part of the world the camera shows.
    Rect ViewRect() const;
    // Scene units per screen pixel.
    float UnitsPerPixel() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
