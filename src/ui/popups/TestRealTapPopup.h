#pragma once
// A popup for the automated test runs' real taps: one button that closes it and, when
// asked for, a fade layer behind it. Only the automation client opens it, through
// OpenPopup; nothing in the game does.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class GameObject;
}
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}

namespace Core::RemoteTests {

class TestRealTapPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"TestRealTapPopup"};

    Platform::Ref<Core::Components::Basic::Btn> btn;
    Platform::Ref<Platform::GameObject> fade;

    // The application of the start-up loader; the automated start installs it.
    static inline std::function<Core::App*()> appForTests;

    // Shows the fade exactly when asked; the button closes the popup.
    TestRealTapPopup& Init(bool showFade);
    // The popup in its wrapper, put on the main controller's UI task queue. Fails with
    // NullReferenceError "App is null" (and opens nothing) without the loader's app.
    static TestRealTapPopup& OpenPopup(bool showFade);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Subscription clicks;
};

}  // namespace Core::RemoteTests
