#pragma once
// Free-text messages with the buttons the caller chooses (flags): each button closes
// the popup and then tells the callback which one it was. Both draw at the tooltip
// order, over the other popups.

#include <functional>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

class TextMessagePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/TextMessagePopup"};
    enum ButtonType : int { Continue = 1, Yes = 2, No = 4 };

    Platform::Ref<Platform::Text> message;
    Platform::Ref<Platform::Button> continueBtn, yesBtn, noBtn;
    Platform::Signal<ButtonType> callback;

    static TextMessagePopup& Create();
    void Init(const std::string& msg, int buttons, std::function<void(ButtonType)> onButton);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void Press(ButtonType type);
    Platform::SubscriptionBag subscriptions;
};

class MessagePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/MessagePopup"};
    enum ButtonType : int { Yes = 1, No = 2 };

    Platform::Ref<Platform::Text> message;
    Platform::Ref<Platform::Button> yesBtn, noBtn;

    static MessagePopup& Create();
    void Init(const std::string& msg, int buttons, std::function<void(ButtonType)> onButton);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Press(ButtonType type);
    std::function<void(ButtonType)> callback;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
