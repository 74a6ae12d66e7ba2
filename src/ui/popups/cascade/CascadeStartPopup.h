#pragma once
// The cascade's start popup ("Units/Cascade/CascadeStartPopupGK" for the colour
// cascade, "...AI" for the multi cascade): the title, the current slot's goal, the
// bar and the play button that leads to the next level. It closes by itself once
// the event has ended.

#include <cstdint>
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/cascade/CascadePopupHost.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class Text;
}

namespace View::Popups::Cascade {

class CascadeProgressBar;

class CascadeStartPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr std::string_view monoTemplate = "Units/Cascade/CascadeStartPopupGK";
    static constexpr std::string_view multiTemplate = "Units/Cascade/CascadeStartPopupAI";

    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Core::Components::Basic::BtnText> playBtn;
    Platform::Ref<CascadeProgressBar> cascadeProgressBar;
    Platform::Ref<Platform::Text> titleTxt, goalTxt;

    // From the template of the controller's cascade type; an unknown type fails.
    static CascadeStartPopup& Create(Core::AppModule::Happenings::Cascade::CascadeCtl& ctl);
    CascadeStartPopup& Init(Core::App& app, Core::AppModule::Happenings::Cascade::CascadeCtl& ctl, bool isAutoOpen,
                            CascadePopupHost host = {});

    void UpdateTexts();
    void MaybeClosePopup();
    void OnPlay();

    int32_t shownSlotId() const { return currentSlotId; }
    bool autoOpened() const { return isAutoOpen; }
    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> CheckEverySecond();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::Cascade::CascadeCtl* ctl = nullptr;
    int32_t currentSlotId = 0;
    bool isAutoOpen = false;
    CascadePopupHost host;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Cascade
