/*
 * Shows a popup for a full disk, whose button asks the application to quit instead of closing the
 * popup. Install() hands the file code a callback, and each call of it opens a popup only when
 * Current() finds none. Open() registers the popup kinds, creates, initialises and starts the
 * popup, then records it in Shown(), which is what Current() reads.
 */
#include "ui/popups/DiskIsFullPopup.h"

#include "foundation/core/files/FileUtils.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {
namespace {

Platform::Ref<DiskIsFullPopup>& Shown() {
    static Platform::Ref<DiskIsFullPopup> shown;
    return shown;
}

}  // namespace

void DiskIsFullPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<DiskIsFullPopup>("DiskIsFullPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("mainText", &DiskIsFullPopup::mainText)
        .Field("exitBtn", &DiskIsFullPopup::exitBtn);
}

DiskIsFullPopup& DiskIsFullPopup::Open() {
    RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<DiskIsFullPopup>();
    popup.Init();
    popup.StartTask();
    Shown() = &popup;
    return popup;
}

// Null also while the recorded popup is finishing, so a save that fails during its close opens a
// new one.
DiskIsFullPopup* DiskIsFullPopup::Current() {
    DiskIsFullPopup* popup = Shown().Get();
    return popup && !popup->IsFinishingOrFinished() ? popup : nullptr;
}

void DiskIsFullPopup::Install() {
    // Every failed save asks; one popup answers them all.
    Core::Utils::FileUtils::SetDiskFullPopupShower([] {
        if (!Current()) Open();
    });
}

void DiskIsFullPopup::Init() {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::systemErrorPopup);
    if (Platform::Text* text = mainText.Get()) text->key = "DiskIsFull.text";
    if (Platform::Button* button = exitBtn.Get()) clicks = button->onClick.Subscribe([] { AppQuit::Quit(); });
    Initialized();
}

}  // namespace View::Popups
