#pragma once
// A registration whose object is a component on a scene object of its own: on first
// resolution the container creates the object with the given name (kept across scene
// loads, since the scope outlives them), adds the component and injects it. The scene
// object goes when the last reference to the component does (the scope's, when it is
// disposed, among them).
//
//   RegisterComponentOnNewObject<MainImpl>(builder, Lifetime::scoped, "Main").As<Main>();

#include <memory>
#include <string>

#include "platform/container/ContainerBuilder.h"
#include "platform/scene/GameObject.h"

namespace Platform {

template <class Impl>
RegistrationBuilder<Impl> RegisterComponentOnNewObject(ContainerBuilder& builder, Lifetime lifetime,
                                                       std::string objectName) {
    return builder.Register<Impl>(lifetime, [objectName = std::move(objectName)](LifetimeScope& scope) {
        GameObject* object = GameObject::Create(objectName);
        GameObject::DontDestroyOnLoad(object);
        Impl* component = object->AddComponent<Impl>();
        Ref<GameObject> owner(object);
        std::shared_ptr<Impl> shared(component, [owner](Impl*) {
            if (GameObject* o = owner.Get()) GameObject::Destroy(o);
        });
        if constexpr (FieldInjected<Impl>) scope.Inject(*component);
        return shared;
    });
}

}  // namespace Platform
