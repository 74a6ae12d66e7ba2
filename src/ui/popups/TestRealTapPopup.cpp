/*
 * Opens a one-button popup for test runs through the application's own UI task queue. OpenPopup()
 * finds the application through the appForTests hook, then its main controller, and only then
 * registers, creates, initialises and enqueues the popup.
 */
#include "ui/popups/TestRealTapPopup.h"

#include "common/App.h"
#include "common/Main.h"
#include "foundation/core/log/Errors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/SystemPopups.h"

namespace Core::RemoteTests {

void TestRealTapPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TestRealTapPopup>("TestRealTapPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("btn", &TestRealTapPopup::btn)
        .Field("fade", &TestRealTapPopup::fade);
}

TestRealTapPopup& TestRealTapPopup::Init(bool showFade) {
    if (Platform::GameObject* layer = fade.Get()) layer->SetActive(showFade);
    if (Core::Components::Basic::Btn* button = btn.Get())
        clicks = button->onClick.Subscribe([this] { HideAndClose(); });
    Initialized();
    return *this;
}

TestRealTapPopup& TestRealTapPopup::OpenPopup(bool showFade) {
    Core::App* app = appForTests ? appForTests() : nullptr;
    // An unset hook and a hook that returns null end here alike. Both checks come before Create(),
    // so a failure leaves no popup behind.
    if (!app) throw Core::Utils::NullReferenceError("App is null");
    Core::Main* main = app->main();
    if (!main) throw Core::Utils::NullReferenceError("Main is null");
    View::Popups::RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<TestRealTapPopup>();
    popup.Init(showFade);
    // Enqueued, not started directly as the error popups are, so the task manager decides when it
    // is shown. Init() must come first.
    main->taskManager().Enqueue(popup.task());
    return popup;
}

}  // namespace Core::RemoteTests
