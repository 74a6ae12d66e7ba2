/*
 * Declares a popup of the kind TickWindowEverySecond drives: once a second that loop calls
 * UpdateTimer and then CheckWindow, until the popup is gone or finishing. Init takes the app and
 * the season pass controller and returns the popup itself, so a caller can go on with the same
 * object. The two protected overrides plug the popup into the BasePopup set-up.
 */
#pragma once
// Announces the double-win window (a level win's tokens count twice) with the time
// left; it closes itself when the window ends.

#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

class SeasonPassDoubleWinPopup : public Core::UI::Pref::BasePopup {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    static constexpr float fadeDuration = 0.5f;
    static constexpr Platform::Color bgTargetColor{1, 1, 1, 1};

    Platform::Ref<Platform::Image> bg;
    Platform::Ref<Platform::CanvasGroup> selfGroup, contentSelfGroup;
    Platform::Ref<Platform::RectTransform> content;
    Platform::Ref<Platform::Text> header, text, description, timer;
    Platform::Ref<Core::Components::Basic::BtnText> continueBtn;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;

    SeasonPassDoubleWinPopup& Init(Core::App& app, Ctl& ctl);

    // TickWindowEverySecond calls this and CheckWindow by name from outside the class, so both
    // must stay public and callable without arguments.
    void UpdateTimer();
    void CheckWindow();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;

private:
    // Null until set; as plain pointers, neither keeps its object alive.
    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::SeasonPass
