#pragma once
// A popup shown and hidden by an animator state machine: the open trigger plays its
// opening, the state machine raises the exit signal "opened" when it is over (or the
// time-out passes), likewise "Close" and "closed". Plays the window sounds. Without an
// animator in its template it gets a canvas group and an animator of its own.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/popups/BasePopup.h"

namespace Platform {
class Animator;
}

namespace Core::UI::Pref {

class BaseAnimatedPopup : public BasePopup {
public:
    static constexpr float scaleTweenDuration = 0.25f;

    bool playOpenCloseSounds = true;
    Platform::Ref<Platform::Animator> animator;
    std::string animatorOpenTrigger = "Open";
    std::string animatorCloseTrigger = "Close";
    std::string animatorOpenExitTrigger = "opened";
    std::string animatorCloseExitTrigger = "closed";
    float animatorOpenDuration = 3;
    float animatorCloseDuration = 3;

    // Set the trigger, then complete at the exit signal or after animDuration seconds
    // of scaled time, whichever comes first; never once the popup's object is gone.
    // The hide deactivates the popup's object before completing.
    static Anim MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator, std::string triggerName,
                                            std::string exitTriggerName, float animDuration);
    static Anim MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator, std::string triggerName,
                                            std::string exitTriggerName, float animDuration);

    void Show(Done onComplete) override;
    void HideAndClose(Done onComplete) override;
    using BasePopup::HideAndClose;

    // What the show and hide sequences also play (the veil of a wrapped popup).
    virtual void AddToShowSequence(Platform::Sequence&) {}
    virtual void AddToHideSequence(Platform::Sequence&) {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    // Gives the popup a canvas group and an animator when it has none.
    void InstallDefaultAnimator();
    // For close buttons.
    void OnCloseClick();
};

}  // namespace Core::UI::Pref
