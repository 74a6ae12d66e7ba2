#pragma once
// The short popup that tells of a new support reply ("Popups/HelpshiftInfoPopup"): its
// button opens the support conversation once the popup has closed; the veil and the
// close cross only close it. The HUD stays shown under it.

#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class Text;
}

namespace View::Popups::Settings {

class HelpshiftInfoPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/HelpshiftInfoPopup"};

    ::Platform::Ref<::Platform::Text> titleText;
    ::Platform::Ref<::Platform::Text> descriptionText;
    ::Platform::Ref<Core::Components::Basic::BtnText> continueBtn;
    ::Platform::Ref<Core::Components::Basic::Btn> closeBtn;

    static HelpshiftInfoPopup& Create();
    HelpshiftInfoPopup& Init(Core::App& app);

    static void Register(::Platform::ComponentRegistry& registry);

private:
    void OpenConversation();
    void Close();

    Core::App* app = nullptr;
};

}  // namespace View::Popups::Settings
