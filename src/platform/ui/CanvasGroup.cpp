/*
 * Folds the groups from an object up to its root into one effect, and refreshes the selectables
 * below when interactability changes.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace Platform {

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>(true)) selectable->RefreshState();
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, its ignoreParentGroups included.
        if (!group || !group->enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // Checked after the group's own values are applied, so it still counts itself.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

}  // namespace Platform
