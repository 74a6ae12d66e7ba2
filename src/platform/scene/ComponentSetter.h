#pragma once
// A scene-file field that sets a component through a function instead of a member
// (a property with a setter): registration.Bind(SetterField<T, float>("volume", &T::SetVolume)).

#include <string>
#include <utility>

#include "platform/scene/ComponentRegistry.h"

namespace Platform {

template <typename T, typename V, typename Setter>
std::pair<SceneFieldInfo, SceneFieldBinder> SetterField(std::string name, Setter setter) {
    SceneFieldInfo info;
    info.name = std::move(name);
    info.check = [](const SceneFileValue& v) {
        Detail::NoReferences context;
        (void)SceneFileField<V>::Read(v, context);
    };
    SceneFieldBinder binder = [setter](Component& c, const SceneFileValue& v, SceneFileBindContext& context) {
        (dynamic_cast<T&>(c).*setter)(SceneFileField<V>::Read(v, context));
    };
    return {std::move(info), std::move(binder)};
}

}  // namespace Platform
