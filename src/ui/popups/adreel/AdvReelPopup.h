#pragma once
// The ad reel ("Popups/AdvReelPopup"): the strip of the reel's slots with what each
// gives, a slider with one numbered indicator per slot, the time left in the reel's
// window and the watch button. A watched advert takes the current slot: its gems or
// coins fly into the popup's panes, a chest opens the gift screen inside the popup;
// after each chest a 10-minute pause starts. Everything it changes goes through the
// reel's commands, so a popup opened later shows the same reel.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/Reward.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/adreel/AdvReelSlotData.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace View::Popups::AdvReel {

class AdvReelSlot;
class AdvReelSliderIndicator;

enum class AdvReelPopupState : int32_t { loaded = 0, loading = 1, afterWatchAnim = 2, cooldown = 3, finished = 4 };

// What the popup asks of the controller that opened it and of the screens above it.
struct AdvReelPopupHost {
    using Rewards = std::vector<Model::Rewards::Reward>;
    // The developer panel moved the current slot: the slots before it are handed out
    // when the popup opens, then the mark is cleared.
    std::function<bool()> isCurrentSlotSkipped;
    std::function<void()> clearCurrentSlotSkipped;
    // The gift screen of a chest (red box, no title or text, its claim button); onClaim
    // runs once when its rewards are claimed. None: the chest is handed out at once.
    std::function<Core::UI::UITaskPtr(Rewards rewards, std::function<void()> onClaim)> createGiftScreen;
};

class AdvReelPopup : public Core::UI::Pref::WrappedPopup {
public:
    using SlotData = Core::AppModule::Routines::Modules::AdvReelSlotData;
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/AdvReelPopup"};

    static constexpr float advReelSliderStep = 0.0488f;
    static constexpr float advReelSliderFirstStep = 0.038f;
    static constexpr float advReelScrollContentStartX = -760.0f;
    static constexpr float advReelScrollContentEndX = -4200.0f;

    Platform::Ref<Platform::Text> header, timer, watchAdDescription, noBtnDescription;
    std::vector<Platform::Ref<AdvReelSlot>> slots;
    std::vector<Platform::Ref<AdvReelSliderIndicator>> indicators;
    Platform::Ref<Platform::RectTransform> scrollContent;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Core::Components::Basic::BtnText> watchBtnText;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::GameObject> gemsPane, coinsPane;

    static AdvReelPopup& Create();
    void Init(Core::App& app, AdvReelPopupHost host, std::vector<SlotData> datas);

    int32_t currentSlotId() const;
    AdvReelPopupState state() const { return advReelPopupState; }
    bool isAfterWatchAnimNow() const { return afterWatchAnimNow; }

    void WatchAdv();
    void AfterWatchAd(bool isSuccess);
    void UpdateState();
    void UpdateTimer();
    void FillSlots();

    // The slider's position after `currentSlotId` slots and the step that led there.
    static std::pair<float, float> GetNewSliderPosition(int32_t currentSlotId);
    // Where the strip stands with the current slot in view, for slots `spacing` apart.
    static float ContentTargetX(float spacing, int32_t currentSlotId);
    // The pause after a chest runs up to 10 minutes from its start, the end included.
    static bool IsCooldown(const std::optional<int64_t>& cooldownStartMillis, int64_t nowMillis);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void EnableClosing(bool enabled);
    void UpdateTextsAndBtn();
    void CooldownTimerTick();
    bool MaybeClosePopup();
    void UpdateSlider(bool init);
    void FillSlider();
    Platform::Task<void> PlaySlotTaken();
    void ApplyRewards();
    // The slot's gems or coins fly to their pane; they were credited with the slot.
    void FlyReward(const SlotData& data);
    void ApplySkippedRewards();
    Platform::Task<void> UpdateContentPosition(bool smoothly);
    Platform::Task<void> RepeatEverySecond();
    static std::string SlotRewardId(int32_t slot);

    Core::App* app = nullptr;
    AdvReelPopupHost host;
    std::vector<SlotData> datas;
    AdvReelPopupState advReelPopupState = AdvReelPopupState::loading;
    std::optional<SlotData> currentData;
    bool afterWatchAnimNow = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::AdvReel
