#include "ui/popups/seasonpass/icon/ScreenBtn.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/buttons/Btn.h"

namespace Core::AppModule::Happenings {

void ScreenBtn::BaseInit(Core::App& app) {
    app0 = &app;
    if (auto* button = rootBtn.Get()) {
        clicks += button->onClick.Subscribe([this] {
            if (onClick.HasSubscribers()) onClick.Invoke();
        });
    }
}

void ScreenBtn::DestroySelf() {
    if (onDestroy.HasSubscribers()) onDestroy.Invoke();
    Platform::GameObject::Destroy(&gameObject());
}

void ScreenBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ScreenBtn>("ScreenBtn")
        .Field("rootBtn", &ScreenBtn::rootBtn)
        .Field("exclamationMark", &ScreenBtn::exclamationMark);
}

}  // namespace Core::AppModule::Happenings
