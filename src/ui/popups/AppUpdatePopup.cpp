/*
 * Fills the update notice from the server's data and wires its buttons. Create only builds the
 * popup, so the caller still has to call Init and start it.
 */
#include "ui/popups/AppUpdatePopup.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Log.h"
#include "foundation/core/platform/MobileMarketUtils.h"
#include "foundation/texts/NLS.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void AppUpdatePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<AppUpdatePopup>("AppUpdatePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &AppUpdatePopup::closeBtn)
        .Field("mainTxt", &AppUpdatePopup::mainTxt)
        .Field("updateBtn", &AppUpdatePopup::updateBtn);
}

AppUpdatePopup& AppUpdatePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<AppUpdatePopup>();
}

void AppUpdatePopup::Init(const UpdateNotice& notice) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::systemErrorPopup);
    std::optional<std::string> shown;
    // The lookup takes JSON, so the language map is converted first. No map and a map without a
    // usable text both leave shown empty, which leads to the warning and an empty text.
    if (notice.localizedText) shown = Core::Nls::NLS::GetTextFromHashtable(nlohmann::json(*notice.localizedText));
    if (!shown) Core::Utils::Log::create<AppUpdatePopup>()->warn("No EN text in InitUpdatePopupDto.localizedText");
    if (Platform::Text* text = mainTxt.Get()) text->SetText(shown.value_or(""));
    // The handler captures nothing and does not close the popup, so the player can open the store
    // page again.
    if (Platform::Button* button = updateBtn.Get())
        clicks += button->onClick.Subscribe([] { Core::Utils::Platform::MobileMarketUtils::OpenMarketPage(); });
    if (Platform::Button* button = closeBtn.Get()) {
        // With blockApp true the close button is switched off and gets no handler; with false it
        // is shown and closes the popup.
        button->gameObject().SetActive(!notice.blockApp);
        if (!notice.blockApp) clicks += button->onClick.Subscribe([this] { OnCloseClick(); });
    }
    Initialized();
}

}  // namespace View::Popups
