#pragma once
// Asks for a restart after the social login brought newer progress: the text of
// "AppRestartPopup.facebookSyncReason" and the restart button, the only way out; it
// closes the popup and runs the restart.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

class AppRestartPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/AppRestartPopup"};

    Platform::Ref<Platform::Text> mainTxt;
    Platform::Ref<Platform::Button> restartBtn;

    static AppRestartPopup& Open(std::function<void()> restartApp);
    void Init(std::function<void()> restartApp);

    static void Register(Platform::ComponentRegistry& registry);

private:
    std::function<void()> restart;
    Platform::Subscription clicks;
};

}  // namespace View::Popups
