#include "ui/popups/ConnectionErrorPopup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/engine/Addrs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSortOrder.h"
#include "platform/ui/UITemplates.h"

namespace View::Popups {

void ConnectionErrorPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ConnectionErrorPopup>("ConnectionErrorPopup").Field("retryButton", &ConnectionErrorPopup::retryButton);
}

ConnectionErrorPopup& ConnectionErrorPopup::Show(std::function<void()> onRetry) {
    auto& registry = Platform::UITemplates::registry();
    if (!registry.Find("ConnectionErrorPopup")) Register(registry);
    Platform::GameObject& root = Platform::UITemplates::Instantiate(templatePath, nullptr);
    Platform::GameObject::DontDestroyOnLoad(&root);
    // Above the loading screen and every other popup, whatever the template says.
    if (auto* canvas = root.GetComponent<Platform::Canvas>())
        canvas->SetSortOrder(Platform::CanvasSortOrder::systemErrorPopup);
    auto* popup = root.GetComponent<ConnectionErrorPopup>();
    if (!popup) throw std::logic_error(std::string("the template ") + templatePath + " has no ConnectionErrorPopup");
    popup->onRetry = std::move(onRetry);
    return *popup;
}

void ConnectionErrorPopup::Install() {
    Core::Utils::Addrs::SetConnectionErrorPopupShower([](std::function<void()> onRetry) { Show(std::move(onRetry)); });
}

void ConnectionErrorPopup::Awake() {
    if (Platform::Button* button = retryButton.Get()) retryClicks = button->onClick.Subscribe([this] { Retry(); });
}

void ConnectionErrorPopup::Close() {
    if (closed) return;
    closed = true;
    Platform::GameObject::Destroy(&gameObject());
}

void ConnectionErrorPopup::Retry() {
    if (closed) return;
    Close();
    if (auto retry = std::move(onRetry)) retry();
}

}  // namespace View::Popups
