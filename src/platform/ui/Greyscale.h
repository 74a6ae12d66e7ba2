#pragma once
// Turns the graphics of its object and its children grey: factor 0 leaves their
// colours, 1 draws them in shades of grey, between them a blend.

#include "platform/scene/Component.h"

namespace Platform {

class GameObject;

class Greyscale : public Component {
public:
    float factor = 1;

    // The strongest enabled effect on the object or its parents.
    static float FactorOn(const GameObject& object);
};

}  // namespace Platform
