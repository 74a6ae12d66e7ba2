#pragma once
// The older animated popup: it sets the animator's "Open" trigger and counts the show
// as over after animatorOpenDuration (taps off until then), and "Close" with
// animatorCloseDuration; no exit signals. Its animations read the current field values
// each time they play. Without an animator it logs "Animator is null!" and shows and
// hides at once.

#include <functional>
#include <string>

#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"

namespace Platform {
class Animator;
}

namespace Core::UI::Pref {

class AnimatedPopup : public BasePopup {
public:
    bool playOpenCloseSounds = true;
    Platform::Ref<Platform::Animator> animator;
    std::string animatorOpenTrigger = "Open";
    std::string animatorCloseTrigger = "Close";
    float animatorOpenDuration = 0.5f;
    float animatorCloseDuration = 0.4f;

    static Anim MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator,
                                            std::function<std::string()> trigger, std::function<float()> duration);
    static Anim MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator,
                                            std::function<std::string()> trigger, std::function<float()> duration);

    void Show(Done onComplete) override;
    void HideAndClose(Done onComplete) override;
    using BasePopup::HideAndClose;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void OnCloseClick();
};

}  // namespace Core::UI::Pref
