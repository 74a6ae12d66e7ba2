#pragma once
// What the three wrappers share: a fresh copy of the wrapper's template, the popup's
// template copied into its container, the wrapper named after the popup.

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/templates/Templates.h"

namespace Core::UI::Pref {

template <class Wrapper, class Wrapped>
std::pair<Wrapper*, Wrapped*> Wrap(const Platform::SceneFile& popupTemplate) {
    Wrapper& wrapper = Templates::Create<Wrapper>();
    Platform::Transform* container = wrapper.popupContainer.Get();
    if (!container) container = &wrapper.transform();
    Platform::GameObject* root = nullptr;
    try {
        root = &Platform::UITemplates::Instantiate(popupTemplate, container);
    } catch (...) {
        Platform::GameObject::Destroy(&wrapper.gameObject());
        throw;
    }
    auto* popup = root->GetComponent<Wrapped>();
    if (!popup) {
        Platform::GameObject::Destroy(&wrapper.gameObject());
        throw Core::Utils::GameError("the template " + popupTemplate.fileName + " has no " +
                                     Core::Utils::ShortTypeName<Wrapped>() + " on its root");
    }
    wrapper.gameObject().SetName(Templates::WithoutClone(root->name()) + " (Wrapped)");
    return {&wrapper, popup};
}

}  // namespace Core::UI::Pref
