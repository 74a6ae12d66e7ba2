/*
 * Keeps one overlay canvas in a static Ref that the static methods and OnDestroy share. The getter
 * makes the canvas when the Ref is empty, Update switches it off when it has no children, and
 * OnDestroy clears the Ref so that the next getter call builds a new one.
 */
#include "ui/screens/hotelview/FxCanvas.h"

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"

namespace View::Components::Fx {
namespace {

Platform::Ref<FxCanvas>& Instance() {
    static Platform::Ref<FxCanvas> canvas;
    return canvas;
}

}  // namespace

Platform::Transform& FxCanvas::GetFxCanvasTransform() {
    if (!Instance()) {
        Platform::GameObject& made = Platform::UITemplates::Instantiate("Components/FxCanvas", nullptr);
        Platform::GameObject::DontDestroyOnLoad(&made);
        Instance() = made.GetComponent<FxCanvas>();
        if (!Instance()) Instance() = made.AddComponent<FxCanvas>();
    }
    // Update may have switched the canvas off while it was empty, so every request switches it
    // back on.
    Instance()->gameObject().SetActive(true);
    return Instance()->transform();
}

void FxCanvas::EraseAll() {
    if (!Instance()) return;
    std::vector<Platform::Transform*> children = Instance()->transform().children();
    for (Platform::Transform* child : children) Platform::GameObject::Destroy(&child->gameObject());
    Instance()->gameObject().SetActive(false);
}

void FxCanvas::Update() {
    if (transform().childCount() == 0) gameObject().SetActive(false);
}

void FxCanvas::OnDestroy() {
    if (Instance().Get() == this) Instance() = nullptr;
}

void FxCanvas::Register(Platform::ComponentRegistry& registry) { registry.Add<FxCanvas>("FxCanvas"); }

}  // namespace View::Components::Fx
