/*
 * Tells the player about an error with a single-button popup. Install() sets the handler for UI
 * task errors, which ignores the error's details and opens a popup without an action unless
 * Current() finds one. The button goes through CloseThenRun, which closes the popup before it runs
 * the stored action.
 */
#include "ui/popups/ErrorPopup.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskErrors.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {
namespace {

Platform::Ref<ErrorPopup>& Shown() {
    static Platform::Ref<ErrorPopup> shown;
    return shown;
}

}  // namespace

void ErrorPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ErrorPopup>("ErrorPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("mainText", &ErrorPopup::mainText)
        .Field("mainBtn", &ErrorPopup::mainBtn);
}

ErrorPopup& ErrorPopup::Open(std::function<void()> onButton) {
    RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<ErrorPopup>();
    popup.Init(std::move(onButton));
    // Recorded before the task starts, so that an error reported during the start already finds
    // this popup through Current() and does not open a second one.
    Shown() = &popup;
    popup.StartTask();
    return popup;
}

ErrorPopup* ErrorPopup::Current() {
    ErrorPopup* popup = Shown().Get();
    return popup && !popup->IsFinishingOrFinished() ? popup : nullptr;
}

void ErrorPopup::Install() {
    Core::UI::UITaskErrors::SetHandler([](const std::string&, std::exception_ptr) {
        if (!Current()) Open(nullptr);
    });
}

void ErrorPopup::Init(std::function<void()> action) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::systemErrorPopup);
    // Stored in the member because the click handler passes it to CloseThenRun by reference, to be
    // moved out there.
    onButton = std::move(action);
    if (Platform::Text* text = mainText.Get()) text->key = "ErrorPopup.text";
    if (Core::Components::Basic::BtnText* button = mainBtn.Get()) {
        clicks = button->onClick.Subscribe([this] { CloseThenRun(*this, onButton); });
    }
    Initialized();
}

}  // namespace View::Popups
