/*
 * Builds the restart question and starts it at once. Open registers the popup types, creates the
 * popup, fills it through Init and only then starts its task; the click later closes it and runs
 * the stored action.
 */
#include "ui/popups/AppRestartPopup.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void AppRestartPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AppRestartPopup>("AppRestartPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("mainTxt", &AppRestartPopup::mainTxt)
        .Field("restartBtn", &AppRestartPopup::restartBtn);
}

AppRestartPopup& AppRestartPopup::Open(std::function<void()> restartApp) {
    // Comes before Create, which needs the component type to be registered to build it from its
    // template.
    RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<AppRestartPopup>();
    popup.Init(std::move(restartApp));
    popup.StartTask();
    return popup;
}

void AppRestartPopup::Init(std::function<void()> restartApp) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::systemErrorPopup);
    // Kept in a member because the click comes long after Init has returned.
    restart = std::move(restartApp);
    if (Platform::Text* text = mainTxt.Get()) text->key = "AppRestartPopup.facebookSyncReason";
    if (Core::Components::Basic::BtnText* button = restartBtn.Get()) {
        clicks = button->onClick.Subscribe([this] { CloseThenRun(*this, restart); });
    }
    Initialized();
}

}  // namespace View::Popups
