#pragma once
// The popup of a failed connection: over everything (canvas order systemErrorPopup),
// the text of "Universal.connectionError.text" and a retry button labelled with
// "Universal.retry" that closes it and then runs the retry action. It opens at once,
// not behind other popups, and stays through scene loads until answered.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Button;
class ComponentRegistry;
}  // namespace Platform

namespace View::Popups {

class ConnectionErrorPopup : public Platform::Component {
public:
    static constexpr const char* templatePath = "Popups/ConnectionErrorPopup";

    Platform::Ref<Platform::Button> retryButton;

    static ConnectionErrorPopup& Show(std::function<void()> onRetry);
    // Makes Core::Utils::Addrs::MustLoad show this popup after a failed load.
    static void Install();
    static void Register(Platform::ComponentRegistry& registry);

    // Closes it without retrying; closing twice does nothing.
    void Close();
    bool IsClosed() const { return closed; }

protected:
    void Awake() override;

private:
    void Retry();

    std::function<void()> onRetry;
    Platform::Subscription retryClicks;
    bool closed = false;
};

}  // namespace View::Popups
