#pragma once
// The language popup ("Popups/LanguagePopup"), opened over the settings: the texts
// switch to a language as soon as it is tapped, and the tap applies it (stored only
// when it differs from the stored one) and closes; the close button goes back to the
// stored language.

#include "foundation/texts/Lang.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class Text;
}

namespace View::Popups::Settings {

class LanguageIcon;

class LanguagePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/LanguagePopup"};

    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::Text> titleText;
    Platform::Signal<> onLangChanged;

    static LanguagePopup& Create();
    LanguagePopup& Init(Core::App& app);

    Core::Nls::Lang lang() const { return shown; }
    void SelectLang(Core::Nls::Lang lang);
    void OnClose();

    static void Register(Platform::ComponentRegistry& registry);

private:
    void UpdateLangPopup(Core::Nls::Lang lang);
    Core::Nls::Lang StoredLang() const;

    Core::App* app = nullptr;
    Core::Nls::Lang shown = Core::Nls::Lang::en;
};

}  // namespace View::Popups::Settings
