#pragma once
// The pause popup of a running level ("Popups/GameSettingsPopup"): continue, music
// and sounds, and, when the level may be left, exit (the leave-level question comes
// once the popup has gone).

#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class Main;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
class ToggleBtn;
}  // namespace Core::Components::Basic
namespace Platform {
class Text;
}

namespace View::Popups::Settings {

class GameSettingsPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/GameSettingsPopup"};

    ::Platform::Ref<::Platform::Text> titleTxt;
    ::Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    ::Platform::Ref<Core::Components::Basic::BtnText> continueBtn, exitBtn;
    ::Platform::Ref<Core::Components::Basic::ToggleBtn> musicToggle, soundsToggle;

    static GameSettingsPopup& Create();
    GameSettingsPopup& Init(Core::Main& main, bool canExit);

    void Exit();

    static void Register(::Platform::ComponentRegistry& registry);

private:
    Core::Main* main = nullptr;
};

}  // namespace View::Popups::Settings
