/*
 * Loads templates and makes renamed copies of them for the typed functions of the header, which
 * then look for the component on the root. Loading and copying each register the framework
 * components first, so either can be the first call made.
 */
#include "ui/framework/templates/Templates.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/UITemplates.h"
#include "ui/framework/FrameworkComponents.h"

namespace Core::UI {

Templates::Template Templates::LoadResource(std::string_view path) {
    RegisterFrameworkComponents();
    try {
        return Platform::UITemplates::Load(path);
    } catch (const Platform::TemplateNotFoundError&) {
        // Only the not-found error is translated to name the path; other loading errors pass
        // through as they are.
        throw Core::Utils::GameError("Template resource not found: \"" + std::string(path) + "\"");
    }
}

Platform::GameObject& Templates::CreateObject(const Platform::SceneFile& file, const Instantiate& instantiate) {
    RegisterFrameworkComponents();
    // An empty function means a copy without a parent.
    Platform::GameObject& root = instantiate ? instantiate(file) : Platform::UITemplates::Instantiate(file, nullptr);
    root.SetName(WithoutClone(root.name()));
    return root;
}

std::string Templates::WithoutClone(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    // Only one ending is removed: "Shop(Clone)" becomes "Shop", while "Shop(Clone)(Clone)" keeps
    // one.
    if (name.ends_with(clone)) name.remove_suffix(clone.size());
    return std::string(name);
}

void Templates::ThrowMissing(Platform::GameObject& root, const std::string& typeName) {
    throw Core::Utils::GameError("the template of " + root.name() + " has no " + typeName + " on its root");
}

}  // namespace Core::UI
