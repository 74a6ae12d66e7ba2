#pragma once
// Scales a screen-space canvas to a reference resolution: the canvas's scale factor
// blends (in log space) between the screen's width and height ratios to the
// reference, by matchWidthOrHeight (0 the width, 1 the height).

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;

    float ScaleFactorFor(Vector2 screenSize) const;
    static float ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight, Vector2 screenSize);
    // Sets the canvas's scale factor for the screen as it is now.
    void Apply();
};

}  // namespace Platform
