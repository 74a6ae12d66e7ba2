#pragma once
// The leave-level confirmation ("Popups/GameExitPopup"), shown inside the level (it
// stays paused while the popup is open): continue, the close button and the veil
// close it; exit closes it and then leaves the level.

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Text;
}
namespace Core {
class Main;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic

namespace View::Popups {

class GameExitPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/GameExitPopup"};

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Core::Components::Basic::BtnText> continueBtn, exitBtn;

    void Init(Core::Main& main, std::function<void()> onFinishLevel);

    static void Register(Platform::ComponentRegistry& registry);

private:
    std::function<void()> onFinishLevel;
    Platform::SubscriptionBag clicks;
};

// The achievement book's lesson hands the book over ("Popups/BookIconStartPopup"):
// the receive button closes the popup and lets the lesson go on.
class BookIconStartPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/BookIconStartPopup"};
    static constexpr float fadeOutSeconds = 0.5f;

    Platform::Ref<Core::Components::Basic::BtnText> receiveBtn;
    Platform::Ref<Platform::GameObject> bookFlyIcon;

    void Init(std::function<void()> onClicked);

    void AddToShowSequence(Platform::Sequence&) override {}
    void AddToHideSequence(Platform::Sequence&) override {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;

private:
    std::function<void()> onClicked;
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups
