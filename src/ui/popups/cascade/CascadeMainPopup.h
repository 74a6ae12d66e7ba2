#pragma once
// The cascade's main popup ("Units/Cascade/CascadeMainPopup"): the twenty slots side
// by side with their rewards (received ones ticked, the current lit, later ones
// locked), the numbered slider under them, the goal, the bar and the time left. Its
// info button leads back to the start popup. It closes by itself once the event has
// ended; while open, its slots keep the state they were built with.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
class CascadeInfo;
}  // namespace Core::AppModule::Happenings::Cascade
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace View::Popups::Cascade {

class CascadeProgressBar;
class CascadeSlot;
class CascadeSliderIndicators;

enum class CascadePopupState : int32_t { inProgress = 0, finished = 1 };

class CascadeMainPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/Cascade/CascadeMainPopup"};
    // The slider's advance per slot.
    static constexpr float cascadeSliderStep = 0.0525f;
    // Where the strip's current slot stands from the window's left edge.
    static constexpr float stripLeftMargin = 60;

    Platform::Ref<Platform::Text> header, timer, description;
    std::vector<Platform::Ref<CascadeSlot>> slots;
    std::vector<Platform::Ref<CascadeSliderIndicators>> indicators;
    Platform::Ref<Platform::RectTransform> scrollContent;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<CascadeProgressBar> cascadeProgressBar;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, infoBtn;

    static CascadeMainPopup& Create();
    CascadeMainPopup& Init(Core::App& app, Core::AppModule::Happenings::Cascade::CascadeCtl& ctl);

    const Core::AppModule::Happenings::Cascade::CascadeInfo* currentCascade() const;
    int32_t currentSlotId() const;
    CascadePopupState popupState() const { return cascadePopupState; }

    void FillSlots();
    void UpdateState();
    void MaybeClosePopup();
    void UpdateTextsAndBtn(int32_t slot);
    void UpdateTimer();
    void UpdateSlider(bool init);
    // The strip's x with the current slot in view, for slots `spacing` apart.
    static float StripX(float spacing, int32_t currentSlotId) { return stripLeftMargin - spacing * (currentSlotId + 1); }

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    void UpdateButtons();
    void OpenStartPopup();
    Platform::Task<void> PlaceStripAtEndOfFrame();
    Platform::Task<void> RefreshEverySecond();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Cascade::CascadeCtl* ctl = nullptr;
    CascadePopupState cascadePopupState = CascadePopupState::inProgress;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Cascade
