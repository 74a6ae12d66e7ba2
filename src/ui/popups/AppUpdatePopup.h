#pragma once
// The update notice of the game server: its text in the player's language (else
// English; neither: empty, with a warning), an update button that opens the store
// page and leaves the popup open, and a close button unless the notice blocks the game.

#include <map>
#include <optional>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

struct UpdateNotice {
    std::optional<std::map<std::string, std::string>> localizedText;
    bool blockApp = false;
};

class AppUpdatePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/AppUpdatePopup"};

    Platform::Ref<Platform::Button> closeBtn;
    Platform::Ref<Platform::Text> mainTxt;
    Platform::Ref<Platform::Button> updateBtn;

    static AppUpdatePopup& Create();
    void Init(const UpdateNotice& notice);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups
