#pragma once
// The popup of a failed connection, a wrapped popup over everything (its wrapper's
// canvas at systemErrorPopup): the text of "Universal.connectionError.text" and a retry
// button labelled with "Universal.retry" that closes it and then runs the retry action.
// It opens at once, outside the queue, and stays through scene loads until answered.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Text;
}
namespace Core::Components::Basic {
class BtnText;
}

namespace View::Popups {

class ConnectionErrorPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/ConnectionErrorPopup"};

    Platform::Ref<Platform::Text> mainText;
    Platform::Ref<Core::Components::Basic::BtnText> retryBtn;

    // Made, filled and started at once. (Taken by reference, so that it is no override
    // of the popup's own Show(onComplete), which it hides.)
    static ConnectionErrorPopup& Show(const std::function<void()>& onRetry);
    // Makes Core::Utils::Addrs::MustLoad show this popup after a failed load.
    static void Install();
    void Init(std::function<void()> onRetry);

    // Closes it without retrying; closing twice does nothing.
    void Close();
    bool IsClosed() const { return IsFinishingOrFinished(); }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Retry();

    std::function<void()> onRetry;
    Platform::Subscription retryClicks;
};

}  // namespace View::Popups
