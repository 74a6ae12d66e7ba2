#pragma once
// The cascade's bar ("Units/Cascade/CascadeProgressBar"): the current slot's target
// icon, the slider with the collected and needed counts on its button, the slot's
// reward (an item with its count or a chest) and the time left. After a won level
// it plays the collection: target icons fly in, the slider and the count rise, and a
// filled slot's reward bounces while the bar moves on to the next slot. The hotel
// view shows one; each cascade popup holds one.

#include <cstdint>

#include "common/GiftSkin.h"
#include "events/cascade/CascadeProgressBarView.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupAnimatorImpl;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class ParticleSystem;
class Slider;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Cascade {

class CascadeProgressBar : public Platform::Component,
                           public Core::AppModule::Happenings::Cascade::CascadeProgressBarView {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Cascade/CascadeProgressBar"};
    using CascadeInfo = Core::AppModule::Happenings::Cascade::CascadeInfo;

    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Core::Components::Basic::Btn> mainBtn;  // none in a popup's bar
    Platform::Ref<Platform::Text> mainBtnText;
    Platform::Ref<Platform::Image> targetImage;
    Platform::Ref<Platform::Transform> rewardContainer;
    Platform::Ref<Platform::Image> rewardImage;
    Platform::Ref<Platform::GameObject> rewardBlueFlag;
    Platform::Ref<Platform::Text> rewardCount;
    Platform::Ref<Platform::GameObject> tokenIconImage;
    Platform::Ref<Platform::GameObject> chest1Icon, chest2Icon, chest3Icon;
    Platform::Ref<Platform::ParticleSystem> fx;
    Platform::Ref<Platform::Text> timer;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> flyGroupAnimator;
    Platform::Ref<Platform::Image> flyIcon;
    Platform::Ref<Platform::Transform> tooltipAnchor;

    // Binds the bar to the app's cascade controller and shows its slot; the timer runs
    // every second from now on.
    void Init(Core::App& app);

    void UpdateTimer();
    void SwitchRewardSkin(Model::Rewards::GiftSkin skin);
    Platform::Task<void> PlayFlyAnim(int32_t count, int32_t currentSlotId);
    // Bounces the reward (1.2 s) and shows the next slot while it is small; returns at once.
    void NextStepAnim(Platform::Transform* container, int32_t nextSlotId);

    bool isSliderAnimation() const override { return sliderAnimation; }
    int32_t visualScore() const override { return shownScore; }
    void SetVisualScore(int32_t value) override { shownScore = value; }
    void UpdateProgressBar(const CascadeInfo* cascade, int32_t slot) override;
    Platform::Task<void> PlaySliderAnimation(int32_t currentSlotId, float endSliderValue, int32_t addingTargetCount,
                                             bool currentTargetFilled) override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> TimerEverySecond();
    void ShowCount(int32_t count, int32_t need);

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Cascade::CascadeCtl* ctl = nullptr;
    bool sliderAnimation = false;
    int32_t shownScore = 0;
    bool timerRunning = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Cascade
