/*
 * Takes the largest clamped factor rather than adding them up: 0.3 below 0.6 gives 0.6, and no
 * enabled effect gives 0.
 */
#include "platform/ui/Greyscale.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform {

float Greyscale::FactorOn(const GameObject& object) {
    float factor = 0;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* effect = t->gameObject().GetComponent<Greyscale>(); effect && effect->enabled())
            factor = std::max(factor, std::clamp(effect->factor, 0.0f, 1.0f));
    return factor;
}

}  // namespace Platform
