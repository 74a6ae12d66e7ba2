#pragma once
// Fades and gates a subtree: alpha multiplies every graphic below, a group that is
// not interactable makes every selectable below not interactable, and one that does
// not block raycasts lets the pointer through. Groups multiply (and AND) down the
// tree up to a group that ignores its parents' groups. Set interactable through
// SetInteractable once the subtree is awake, so the selectables below are drawn in
// their new state.

#include "platform/scene/Component.h"

namespace Platform {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetInteractable(bool value);

    // What the enabled groups of the object and its parents give it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);
};

}  // namespace Platform
