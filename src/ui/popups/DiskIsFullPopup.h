#pragma once
// The popup of a full disk: the text of "DiskIsFull.text" and one button,
// "Universal.exit", that quits the game. Install() makes the safe file write show it
// after a failed write (once at a time).

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

class DiskIsFullPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/DiskIsFullPopup"};

    Platform::Ref<Platform::Text> mainText;
    Platform::Ref<Platform::Button> exitBtn;

    static DiskIsFullPopup& Open();
    static void Install();
    void Init();
    // The shown one, if any.
    static DiskIsFullPopup* Current();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Subscription clicks;
};

}  // namespace View::Popups
