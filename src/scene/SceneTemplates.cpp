/*
 * Builds in-scene pieces from templates, using the interface's own registry extended with the
 * hotel's components.
 */
#include "scene/SceneTemplates.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "scene/HotelComponents.h"

namespace World::Hotel {

Platform::ComponentRegistry& SceneTemplates::registry() {
    static Platform::ComponentRegistry& instance = [&]() -> Platform::ComponentRegistry& {
        Platform::ComponentRegistry& r = Platform::UITemplates::registry();
        // ClickableObj stands for the whole hotel set: if it is found, nothing more is registered.
        if (!r.Find("ClickableObj")) RegisterHotelSceneComponents(r);
        return r;
    }();
    return instance;
}

Platform::GameObject& SceneTemplates::Instantiate(std::string_view path, Platform::Transform* container) {
    // Called for its effect: the hotel components must be registered before the template is built.
    registry();
    Platform::GameObject& object = Platform::UITemplates::Instantiate(path, container);
    std::string name = object.name();
    constexpr std::string_view clone = "(Clone)";
    // "GuestZevOrder(Clone)" becomes "GuestZevOrder"; other names stay as they are.
    if (name.ends_with(clone)) name.resize(name.size() - clone.size());
    object.SetName(std::move(name));
    return object;
}

}  // namespace World::Hotel
