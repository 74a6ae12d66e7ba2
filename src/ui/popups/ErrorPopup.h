#pragma once
// The general error popup, over everything (systemErrorPopup): the text of
// "ErrorPopup.text" and a continue button that closes it, then runs the action. It
// opens at once, outside the queue. Install() makes it the answer to an error inside a
// UI task's work: the task has been ended, the player is told.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

class ErrorPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/ErrorPopup"};

    Platform::Ref<Platform::Text> mainText;
    Platform::Ref<Platform::Button> mainBtn;

    // onButton may be empty.
    static ErrorPopup& Open(std::function<void()> onButton);
    // Task errors open it, one at a time: while it is shown, later errors are only logged.
    static void Install();
    static ErrorPopup* Current();
    void Init(std::function<void()> onButton);

    static void Register(Platform::ComponentRegistry& registry);

private:
    std::function<void()> onButton;
    Platform::Subscription clicks;
};

}  // namespace View::Popups
