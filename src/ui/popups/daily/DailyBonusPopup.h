#pragma once
// The daily bonus ("Popups/DailyBonusPopup"): the five days of the streak with the day
// in play, collected through the routine's command. A lost streak is kept by a watched
// advert, or started over at day 1 after a warning (the first press warns, the second
// starts over). Its own gems and coins panes take the flying gift while the HUD's are
// off.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Commands::Main {
class DailyBonusCollectCommand;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Platform {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class CoinsPane;
class GemsPane;
}  // namespace View::Components

namespace View::Popups::Daily {

class DailySlot;
class DailyBonusStartOverPopup;

class DailyBonusPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/DailyBonusPopup"};
    static constexpr float fadeDuration = 0.5f;
    static constexpr float startOverDuration = 2.0f / 3.0f;
    static constexpr float slotTriggerDelay = 0.7f;
    static constexpr float updatePeriod = 0.5f;
    static constexpr float dimmedAdvAlpha = 0.55f;
    static constexpr const char* flyTag = "dailyBonusPopupTag";

    // The receptionist's and the slots' stage: "open", "close", "done", "ZidudiScared",
    // "startOver", "slot1".."slot5"; "ZidudiSad", "startOverPopup".
    Platform::Ref<Platform::Animator> stageAnimator;
    Platform::Ref<Platform::Transform> gemsPaneSlot, coinsPaneSlot;
    std::vector<Platform::Ref<DailySlot>> dailyBonusPanes;
    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Platform::GameObject> brokenButtonsPane;
    Platform::Ref<Core::Components::Basic::BtnText> collectBtn, startOverBtn, advBtn;
    Platform::Ref<Platform::CanvasGroup> advBtnCanvasGroup;
    Platform::Ref<DailyBonusStartOverPopup> startOverPopup;

    static DailyBonusPopup& Create();
    DailyBonusPopup& Init(Core::App& app, std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collectCommand,
                          int32_t activeDayNum, bool lastFailed);

    int32_t activeDayNum() const { return activeDay; }
    bool lastFailed() const { return broken; }
    bool startOverWarning() const { return warning; }
    DailySlot* activeSlot() const;
    View::Components::GemsPane* gemsPane() const;
    View::Components::CoinsPane* coinsPane() const;

    // The steps behind the buttons (the slot in play collects too).
    void Collect();
    void StartOver();
    void WatchAdvert();
    // The advert button's look: shown while broken where adverts exist, usable with a
    // video ready.
    void UpdateAdvButton();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;

private:
    Platform::Task<void> CollectAsync();
    Platform::Task<void> StartOverAsync();
    Platform::Task<void> PlaySlotTrigger();
    Platform::Task<void> PeriodicUpdate();
    void InitSlots();
    void ShowUnbroken();
    void SetStage(const char* trigger);
    void SetStage(const char* flag, bool value);
    void PlacePanes();

    Core::App* app = nullptr;
    std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collect;
    int32_t activeDay = 1;
    bool broken = false;
    bool warning = false;
    bool busy = false;
    bool watching = false;
    Platform::Ref<View::Components::GemsPane> gems;
    Platform::Ref<View::Components::CoinsPane> coins;
};

}  // namespace View::Popups::Daily
