#pragma once
// How pointer events find the component that hears them, for the world's colliders
// and for the interface alike.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Platform::Detail {

// The first enabled component, from the object up through its parents, that handles H.
template <class H> Component* HandlerOf(GameObject* object) {
    for (GameObject* o = object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (auto& c : o->Components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

// The handler still there and enabled, or none.
template <class H> H* Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace Platform::Detail
