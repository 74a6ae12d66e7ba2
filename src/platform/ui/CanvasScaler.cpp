/*
 * Computes a scale factor from the screen size and stores it in the Canvas on the same object, if
 * there is one.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    return ScaleFactorFor(referenceResolution, matchWidthOrHeight, screen);
}

float CanvasScaler::ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight, Vector2 screen) {
    // Sizes of zero or less have no usable logarithm or ratio.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms balances opposite ratios: twice the width and half the height at match
    // 0.5 give 1, where a plain average gives 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->scaleFactor = ScaleFactorFor({float(Screen::width()), float(Screen::height())});
}

}  // namespace Platform
