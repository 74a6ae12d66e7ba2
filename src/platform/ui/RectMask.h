#pragma once
// Clips the graphics of its children (and their pointer hits) to its own rectangle.
// "Mask" and "RectMask2D" in templates both clip to the rectangle; a Mask draws its
// own graphic unless showMaskGraphic is off.

#include "platform/scene/Component.h"

namespace Platform {

class RectMask : public Component {
public:
    bool showMaskGraphic = true;
};

class Mask : public RectMask {};

}  // namespace Platform
