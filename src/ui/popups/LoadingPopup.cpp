/*
 * Creates and starts a popup that only shows its template: it registers no fields and wires no
 * input, so whoever calls CreateAndShow() must keep the returned reference and close the popup.
 */
#include "ui/popups/LoadingPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void LoadingPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LoadingPopup>("LoadingPopup").Extends<Core::UI::Pref::WrappedPopup>();
}

LoadingPopup& LoadingPopup::CreateAndShow() {
    RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<LoadingPopup>();
    popup.Init();
    popup.StartTask();
    return popup;
}

void LoadingPopup::Init() {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::loadingScreen);
    Initialized();
}

}  // namespace View::Popups
