/*
 * Marks the object's layout for rebuilding when the element is enabled or disabled, if it has a
 * RectTransform.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Platform {

void LayoutElement::OnEnable() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::OnDisable() { OnEnable(); }

}  // namespace Platform
