#pragma once
// Upgrade tiers that have arrived ("Popups/UpgradeReadyPopup"): the delivery van, and
// after a short wait its message; the receive button brings the pictures of the
// delivered tiers in one after another on a strip, each with the popup's "Receive"
// trigger and its name under it; then the player pages through them, taps one for its
// description, and continues.

#include <vector>

#include "data/tables/Upgrade.h"
#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class CanvasGroup;
class ScrollRect;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class HotelUpgradeImages;
}

namespace View::Popups {

class UpgradeReadyPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/UpgradeReadyPopup"};

    enum class State { initial = 0, message = 1, receiving = 2, final = 3 };

    static constexpr float initialAnimDuration = 2.5f;
    static constexpr float paneFadeDuration = 0.3f;
    static constexpr float itemBoxDuration = 0.7f;
    static constexpr float itemAppearDuration = 0.5f;
    static constexpr float itemPauseDuration = 0.5f;
    static constexpr float scrollStepDuration = 0.5f;
    static constexpr float tooltipFadeDuration = 0.2f;
    static constexpr Platform::Vector3 itemBoxAppearPos{120, -185, 0};

    Platform::Ref<Platform::Text> titleTxt, messageTxt, tooltipTxt;
    Platform::Ref<Platform::Text> itemNameTxt;  // optional: the name of the upgrade in view
    Platform::Ref<Core::Components::Basic::BtnText> receiveBtn;
    Platform::Ref<Platform::CanvasGroup> messagePane, itemPane, tooltipPane;
    Platform::Ref<Core::Components::Basic::Btn> itemLeftBtn, itemRightBtn, itemBtn;
    Platform::Ref<Platform::ScrollRect> itemScrollRect;
    Platform::Ref<Platform::Transform> itemScrollContainer;

    // Raised with the picture's index as it arrives, with the "Receive" trigger.
    Platform::Signal<int> onItemReceived;

    static UpgradeReadyPopup& Create();
    // One row per delivered upgrade, each the row of its new tier.
    void Init(Core::App& app, std::vector<Model::GameData::Upgrade> upgrades);

    void Receive();
    void Page(int step);
    void ToggleDescription();

    State state() const { return st; }
    int itemIndex() const { return itemIdx; }
    const std::vector<View::Components::HotelUpgradeImages*>& items() const { return pictures; }
    // Where the strip stands for the picture at index of count.
    static float StripPosition(int index, int count);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;

private:
    void EnterMessage();
    Platform::Ref<Platform::CanvasGroup> MessageTextGroup() const;
    void ShowName(int index);
    void StartReceiving();
    void EnterFinal();
    void CreatePicture(std::size_t index);
    void HideDescription();
    void FadeTooltip(float alpha);
    void UpdateArrows();
    Platform::Tween ScrollTo(int index, float seconds) const;

    Core::App* app = nullptr;
    std::vector<Model::GameData::Upgrade> upgrades;
    std::vector<View::Components::HotelUpgradeImages*> pictures;
    int itemIdx = 0;
    State st = State::initial;
    Platform::Tween tooltipAlphaSeq;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
