#pragma once
// The marathon's qualification popup ("Units/Marathon/MarathonQualificationLikesPopup"
// or "...SmilesPopup"): the task with the qualification goal, the bar with "n / goal",
// the qualification gift, the time left and the play button, which switches to the
// highest unlocked hotel when the player is elsewhere and opens the start-level popup
// (the routine chain breaks: the player moves on).

#include <memory>

#include "data/player/happenings/HappeningMeta.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class GameObject;
class Slider;
class Text;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonQualificationPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonQualificationLikesPopup"};
    static const char* TemplateFor(Model::Happenings::MarathonTarget target);

    Platform::Ref<Platform::Text> titleTxt, taskTxt, progressTxt, timerTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::GameObject> rewardIcon;

    static MarathonQualificationPopup& Create(Model::Happenings::MarathonTarget target);
    MarathonQualificationPopup& Init(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl, bool isTutorial,
                                     bool isAutoOpen);
    bool mainButtonPressed() const { return pressed; }
    // Set when the main button is pressed; outlives the popup.
    std::shared_ptr<bool> pressedFlag;

    static void Register(Platform::ComponentRegistry& registry);

private:
    void OnPlay();
    Platform::Task<void> RefreshTimerEverySecond();
    void UpdateTimer();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Marathon::MarathonCtl* ctl = nullptr;
    bool pressed = false;
    Platform::SubscriptionBag subscriptions;
};

// "...LikesDonePopup" / "...SmilesDonePopup": qualified; its continue button opens the
// popup that fits next (the main popup).
class MarathonQualificationDonePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Marathon/MarathonQualificationLikesDonePopup"};
    static const char* TemplateFor(Model::Happenings::MarathonTarget target);

    Platform::Ref<Platform::Text> titleTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;

    static MarathonQualificationDonePopup& Create(Model::Happenings::MarathonTarget target);
    MarathonQualificationDonePopup& Init(Core::App& app);
    bool mainButtonPressed() const { return pressed; }
    // Set when the main button is pressed; outlives the popup.
    std::shared_ptr<bool> pressedFlag;

    static void Register(Platform::ComponentRegistry& registry);

private:
    bool pressed = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Marathon
