/*
 * Walks from a transform up through its parents and rebuilds each layout group on the way.
 */
#include "foundation/engine/LayoutUtil.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Core::Utils::Engine {

void LayoutUtil::ForceRebuildLayoutImmediateReverse(::Platform::Transform& layoutLeaf) {
    // Children come first, because a parent's layout depends on the sizes they have just received.
    // Plain transforms are passed over without ending the walk.
    for (::Platform::Transform* t = &layoutLeaf; t; t = t->parent()) {
        auto* rect = dynamic_cast<::Platform::RectTransform*>(t);
        if (rect && t->gameObject().GetComponent<::Platform::LayoutGroup>())
            ::Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace Core::Utils::Engine
